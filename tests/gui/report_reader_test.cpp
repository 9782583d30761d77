// The report as a screen reader reads it: through Qt's accessible text interface
// of the report box, line by line, word and character, with the cursor it moves
// and the selection it makes; a line deep in a full log read without the whole
// text being made.

#include <QAccessible>
#include <QSet>

#include "report/report.h"
#include "store/codec.h"
#include "support.h"
#include "windows/menu.h"
#include "windows/report.h"

namespace Меню = окна::Меню;
namespace Отчет11 = окна::Отчет11;

namespace {

using тест::Байты;

// Writes the two data files the report is opened from: Money.dat with `остаток` and a counter
// equal to the number of records, and Result.dat with the encoded records end to end, in order.
// The counter is an int16, so at most 32767 sessions can be passed; the full log below has exactly
// that many.
void записать_журнал(const std::vector<Тип_сеанс>& сеансы, float остаток) {
    const auto деньги =
        хранилище::закодировать(Тип_деньги{остаток, static_cast<std::int16_t>(сеансы.size())});
    тест::записать_файл("Money.dat", Байты(деньги.begin(), деньги.end()));
    Байты журнал;
    for (const Тип_сеанс& с : сеансы) {
        const auto слот = хранилище::закодировать(с);
        журнал.insert(журнал.end(), слот.begin(), слот.end());
    }
    тест::записать_файл("Result.dat", журнал);
}

// The lines of the report over `сеансы`, as the report text holds them.
QStringList строки_отчета(const std::vector<Тип_сеанс>& сеансы) {
    // The number of sessions is passed apart from the records and equals it here, so each record
    // gets its line. A line end follows the last line too, which makes split() return one empty
    // piece more: three sessions give four pieces.
    QStringList строки = отчет::текст_отчета(static_cast<int>(сеансы.size()), сеансы)
                             .split(QChar(отчет::конец_строки));
    строки.removeLast();  // behind the last line end
    return строки;
}

// A full log whose lines differ in length: sessions below an hour widen theirs.
std::vector<Тип_сеанс> полный_журнал() {
    std::vector<Тип_сеанс> сеансы;
    float остаток = 30000;
    // 32767 is the largest value the int16 counter holds. Every seventh session is a short one,
    // 4681 in all: 10:00 to 10:30, 0.5 h at 10.5, 5.25 roubles. The others run from 10:00 to 12:00
    // and cost 21. Amounts in quarters of a rouble stay exact in a float of this size, so the
    // balance gathers no rounding error on its way to -584381.25.
    for (int n = 1; n <= 32767; ++n) {
        const bool короткий = n % 7 == 0;
        const float потрачено = короткий ? 5.25f : 21;
        остаток -= потрачено;
        сеансы.push_back({n % 2 ? "Среда" : "Воскресенье", 10, 0, короткий ? 10.0f : 12.0f,
                          короткий ? 30.0f : 0.0f, короткий ? 0.5 : 2, 10.5, потрачено, остаток});
    }
    return сеансы;
}

// Opens the report over data files the test has written beforehand and hands out its text
// interface. `вывод` keeps the box itself, so a test can compare what the reader is told with what
// the box holds.
class Чтение_отчета : public тест::GUI {
  protected:
    // The menu, "Отчет": the report box and its text interface.
    QAccessibleTextInterface* открыть_отчет() {
        в_меню();
        нажать(Меню::Отчет3);
        вывод = Отчет11::ВыводОтчета();
        QAccessibleInterface* и = QAccessible::queryAccessibleInterface(вывод);
        // EXPECT and not ASSERT: a fatal check returns without a value and compiles only in a void
        // function. The null goes back to the caller, whose own ASSERT_NE stops the test.
        EXPECT_NE(и, nullptr);
        return и ? и->textInterface() : nullptr;
    }

    // Set by открыть_отчет() and null before it; the fixture does not delete the box.
    формы::Просмотр_строк* вывод = nullptr;
};

// The result of one read: the text and its half-open range, `до` being the first offset behind the
// text. The defaulted comparison covers all three fields, so the right text at wrong offsets fails
// as well.
struct Кусок {
    QString текст;
    int от, до;
    bool operator==(const Кусок&) const = default;
};
// Makes a failed EXPECT_EQ show the text and its range; without it GoogleTest would print the raw
// bytes of the object.
std::ostream& operator<<(std::ostream& о, const Кусок& к) {
    return о << '"' << к.текст.toStdString() << "\" [" << к.от << ", " << к.до << ")";
}

using Чтение = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*,
                                                     int*) const;
// Reads through a member pointer, which still dispatches to the override in the real interface, so
// one table can hold reads at, before and after an offset. The offsets start at -1, which no
// expected piece has: a read that leaves them unset is thus told apart from the empty answer at 0,
// 0.
Кусок прочитать(QAccessibleTextInterface* т, Чтение как, int где, QAccessible::TextBoundaryType г) {
    Кусок к{{}, -1, -1};
    к.текст = (т->*как)(где, г, &к.от, &к.до);
    return к;
}

// The expected pieces are cut from the report text made directly from the same sessions, so both
// the box and its accessible interface are held to that text.
TEST_F(Чтение_отчета, строки_слова_и_знаки_отчета_читаются_как_их_показывает_отчет) {
    const std::vector<Тип_сеанс> сеансы = {
        {"Понедельник", 17, 0, 19, 30, 2.5, 10.5, 26.25f, 73.75f},
        {"Вторник", 9, 5, 9, 35, 0.5, 12, 6, 67.75f},
        {"Среда", 20, 0, 21, 0, 1, 12.21, 12.21f, 55.54f},
    };
    записать_журнал(сеансы, 55.54f);
    QAccessibleTextInterface* т = открыть_отчет();
    ASSERT_NE(т, nullptr);
    QAccessibleInterface* и = QAccessible::queryAccessibleInterface(вывод);
    EXPECT_EQ(и->role(), QAccessible::EditableText);
    EXPECT_TRUE(и->state().readOnly);
    EXPECT_TRUE(и->state().multiLine);
    EXPECT_EQ(и->text(QAccessible::Name), "Отчет по сеансам");

    const QStringList строки = строки_отчета(сеансы);
    ASSERT_EQ(строки.size(), 3);
    EXPECT_EQ(вывод->строка(0), строки[0]);
    const int д1 = static_cast<int>(строки[0].size()), д2 = static_cast<int>(строки[1].size());
    const int второй = д1 + 1, третий = д1 + д2 + 2;
    // Three lines and the empty one behind the last line end.
    EXPECT_EQ(т->characterCount(), третий + строки[2].size() + 1);
    // The end offset is exclusive: д1 is the place of the line end itself, so this range gives the
    // bare line.
    EXPECT_EQ(т->text(0, д1), строки[0]);
    EXPECT_EQ(т->text(0, т->characterCount()), строки.join('\n') + '\n');

    struct Случай {
        const char* что;
        Чтение как;
        int где;
        QAccessible::TextBoundaryType граница;
        Кусок кусок;
    };
    const auto строка = QAccessible::LineBoundary;
    const auto слово = QAccessible::WordBoundary;
    const auto знак = QAccessible::CharBoundary;
    const Случай случаи[] = {
        {"строка 1 с её концом",
         &QAccessibleTextInterface::textAtOffset,
         0,
         строка,
         {строки[0] + '\n', 0, второй}},
        {"строка 1 с конца строки",
         &QAccessibleTextInterface::textAtOffset,
         д1,
         строка,
         {строки[0] + '\n', 0, второй}},
        {"строка 2 с середины",
         &QAccessibleTextInterface::textAtOffset,
         второй + 20,
         строка,
         {строки[1] + '\n', второй, третий}},
        {"строка после первой",
         &QAccessibleTextInterface::textAfterOffset,
         3,
         строка,
         {строки[1] + '\n', второй, третий}},
        {"строка перед второй",
         &QAccessibleTextInterface::textBeforeOffset,
         второй,
         строка,
         {строки[0] + '\n', 0, второй}},
        {"перед первой ничего", &QAccessibleTextInterface::textBeforeOffset, 0, строка, {"", 0, 0}},
        {"номер сеанса и его пробелы",
         &QAccessibleTextInterface::textAtOffset,
         2,
         слово,
         {"1" + QString(5, ' '), 0, 6}},
        {"день недели",
         &QAccessibleTextInterface::textAfterOffset,
         0,
         слово,
         {"Понедельник" + QString(4, ' '), 6, 21}},
        {"последнее слово строки берёт её конец",
         &QAccessibleTextInterface::textAtOffset,
         д1 - 1,
         слово,
         {"73,75\n", д1 - 5, второй}},
        {"слово после конца строки: номер следующей",
         &QAccessibleTextInterface::textAfterOffset,
         д1 - 1,
         слово,
         {"2" + QString(5, ' '), второй, второй + 6}},
        {"знак", &QAccessibleTextInterface::textAtOffset, 6, знак, {"П", 6, 7}},
        {"конец строки как знак",
         &QAccessibleTextInterface::textAtOffset,
         д1,
         знак,
         {"\n", д1, второй}},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        EXPECT_EQ(прочитать(т, с.как, с.где, с.граница), с.кусок);
    }

    // One run of attributes over the line, never an empty one inside it.
    for (const int где : {0, 5, д1, второй + 3}) {
        SCOPED_TRACE(где);
        int от = -1, до = -1;
        т->attributes(где, &от, &до);
        EXPECT_LE(от, где);
        EXPECT_LT(где, до);
        EXPECT_EQ(до - от, где < второй ? второй : третий - второй);
    }
}

// Keys pressed in the box are checked through the interface, and changes made through the
// interface are checked in the box, so a cursor or selection kept separately on either side would
// fail.
TEST_F(Чтение_отчета, курсор_ходит_стрелками_и_выделение_общее_с_читателем) {
    const std::vector<Тип_сеанс> сеансы = {
        {"Понедельник", 17, 0, 19, 30, 2.5, 10.5, 26.25f, 73.75f},
        {"Вторник", 9, 5, 9, 35, 0.5, 12, 6, 67.75f},
    };
    записать_журнал(сеансы, 67.75f);
    QAccessibleTextInterface* т = открыть_отчет();
    ASSERT_NE(т, nullptr);
    const int второй = static_cast<int>(вывод->строка(0).size()) + 1;

    вывод->setFocus();
    EXPECT_EQ(т->cursorPosition(), 0);
    QTest::keyClick(вывод, Qt::Key_Down);
    EXPECT_EQ(т->cursorPosition(), второй);
    QTest::keyClick(вывод, Qt::Key_Right);
    EXPECT_EQ(т->cursorPosition(), второй + 1);
    QTest::keyClick(вывод, Qt::Key_Up);
    EXPECT_EQ(т->cursorPosition(), 1);
    QTest::keyClick(вывод, Qt::Key_End);
    EXPECT_EQ(т->cursorPosition(), второй - 1);

    // The reader moves the cursor and selects; the box shows it.
    т->setCursorPosition(второй + 6);
    EXPECT_EQ(вывод->курсор(), (формы::Просмотр_строк::Место{1, 6}));
    т->setSelection(0, 6, второй + 13);
    EXPECT_EQ(вывод->выделенный_текст(), вывод->строка(0).mid(6) + "\n2     Вторник");
    int от = -1, до = -1;
    EXPECT_EQ(т->selectionCount(), 1);
    т->selection(0, &от, &до);
    EXPECT_EQ(std::pair(от, до), std::pair(6, второй + 13));
    т->removeSelection(0);
    EXPECT_EQ(т->selectionCount(), 0);
    EXPECT_FALSE(вывод->есть_выделение());
    // Ctrl+A in the box is a selection the reader sees.
    QTest::keyClick(вывод, Qt::Key_A, Qt::ControlModifier);
    т->selection(0, &от, &до);
    EXPECT_EQ(std::pair(от, до), std::pair(0, т->characterCount()));
}

// Reads the first, the middle and the last line; index 16383 has as many lines before it as after
// it. Because the lines differ in length, a start worked out as the index times one width would
// miss.
TEST_F(Чтение_отчета, строка_в_середине_полного_журнала_та_же_что_в_отчете) {
    const std::vector<Тип_сеанс> сеансы = полный_журнал();
    записать_журнал(сеансы, сеансы.back().Остаток);
    QAccessibleTextInterface* т = открыть_отчет();
    ASSERT_NE(т, nullptr);
    const QStringList строки = строки_отчета(сеансы);
    for (const qsizetype номер : {qsizetype{0}, qsizetype{16383}, qsizetype{32766}}) {
        SCOPED_TRACE(номер);
        вывод->поставить_курсор({номер, 3});
        int от = -1, до = -1;
        const QString прочитано =
            т->textAtOffset(т->cursorPosition(), QAccessible::LineBoundary, &от, &до);
        EXPECT_EQ(прочитано, строки[номер] + '\n');
        // The cursor was put at column 3, so the line has to start three offsets before it.
        EXPECT_EQ(от + 3, т->cursorPosition());
    }
}

// Lines made on demand, with lengths known without making them; the source
// notes which lines were made.
class Строки_по_запросу final : public формы::Источник_строк {
  public:
    qsizetype строк() const override { return 32767; }
    QString строка(qsizetype номер) const override {
        сделаны.insert(номер);
        return QString(длина(номер), QLatin1Char('a' + номер % 26));
    }
    // Has to agree with the size of what строка() returns, which is built from it. It leaves
    // `сделаны` alone, so asking for lengths does not count as making lines.
    qsizetype длина(qsizetype номер) const override { return 40 + номер % 13; }
    // Mutable because строка() is const and still has to note its call.
    mutable QSet<qsizetype> сделаны;
};

TEST(Чтение_строк, строка_в_середине_читается_без_всего_текста) {
    формы::Просмотр_строк вид;
    auto источник = std::make_shared<Строки_по_запросу>();
    вид.показать(источник, QChar(u'\n'));
    // Showing the source may already have made some lines; from here on the set holds just those
    // the reads below ask for.
    источник->сделаны.clear();
    QAccessibleTextInterface* т = QAccessible::queryAccessibleInterface(&вид)->textInterface();
    ASSERT_NE(т, nullptr);

    // One line end between neighbouring lines and none after the last: 32766 of them and 1507261
    // letters make 1540027 characters.
    qsizetype всего = источник->строк() - 1;
    for (qsizetype i = 0; i < источник->строк(); ++i) всего += источник->длина(i);
    EXPECT_EQ(т->characterCount(), всего);
    // Line 16383 starts after the lengths of the lines before it and their line ends.
    qsizetype начало = 0;
    // The sum comes to 769986, and the read below is made at column 5 of that line, offset 769991.
    for (qsizetype i = 0; i < 16383; ++i) начало += источник->длина(i) + 1;
    int от = -1, до = -1;
    const QString строка =
        т->textAtOffset(static_cast<int>(начало) + 5, QAccessible::LineBoundary, &от, &до);
    EXPECT_EQ(строка, QString(источник->длина(16383), QLatin1Char('a' + 16383 % 26)) + '\n');
    EXPECT_EQ(от, начало);
    // Only the line read (and the one whose start ends it) was made.
    EXPECT_TRUE(источник->сделаны.size() <= 2 && источник->сделаны.contains(16383))
        << источник->сделаны.size();
}

}  // namespace
