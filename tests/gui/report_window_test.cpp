// The report window as the user opens it from the menu: the counter from
// Money.dat, the sessions from Result.dat, one line per session under captions
// that stand over their columns.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "app/state.h"
#include "forms/lines_view.h"
#include "report/report.h"
#include "store/codec.h"
#include "support.h"
#include "windows/menu.h"
#include "windows/report.h"

namespace Меню = окна::Меню;
namespace Отчет11 = окна::Отчет11;

namespace {

using тест::GUI;

QString _(int пробелов) {
    return QString(пробелов, QLatin1Char(' '));
}

// Data files as the program leaves them: the balance and counter, the log.
void записать_данные(float остаток, std::int16_t число, const std::vector<Тип_сеанс>& сеансы) {
    const auto деньги = хранилище::закодировать(Тип_деньги{остаток, число});
    тест::записать_файл("Money.dat", тест::Байты(деньги.begin(), деньги.end()));
    тест::Байты журнал;
    for (const Тип_сеанс& с : сеансы) {
        const auto слот = хранилище::закодировать(с);
        журнал.insert(журнал.end(), слот.begin(), слот.end());
    }
    тест::записать_файл("Result.dat", журнал);
}

const std::vector<Тип_сеанс> два_сеанса = {
    {"Понедельник", 17, 0, 19, 30, 2.5, 10.5, 26.25f, 73.75f},
    {"Вторник", 9, 5, 10, 0, 0.92, 12, 11.04f, 62.71f},
};

const QStringList строки_двух_сеансов = {
    "1" + _(5) + "Понедельник" + _(4) + "17" + _(2) + "-  " + "0" + _(4) + "19" + _(2) + "-  " +
        "30" + _(3) + "2,5" + _(6) + "10,5" + _(7) + "26,25" + _(6) + "73,75",
    "2" + _(5) + "Вторник" + _(8) + "9" + _(3) + "-  " + "5" + _(4) + "10" + _(2) + "-  " + "0" +
        _(4) + "0,92" + _(6) + "12" + _(9) + "11,04" + _(6) + "62,71",
};

class Окно_отчета : public GUI {
  public:
    формы::Просмотр_строк* вывод() const { return Отчет11::ВыводОтчета(); }
    // What the box shows, line by line.
    QStringList показанные_строки() const {
        QStringList строки;
        for (qsizetype i = 0; i < вывод()->строк(); ++i) строки << вывод()->строка(i);
        return строки;
    }
    // Where a person points at the character `знак` of line `строка`: its left edge.
    QPoint точка(qsizetype строка, qsizetype знак) const {
        const QRect где = вывод()->место_знака({строка, знак});
        return QPoint(где.left(), где.center().y());
    }
    // What Ctrl+C in the box puts on the clipboard.
    QString скопировано() const {
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(вывод(), QKeySequence::Copy);
        return QGuiApplication::clipboard()->text();
    }
};

// Where two long texts part, for a readable failure.
std::string различие(const QString& а, const QString& б) {
    qsizetype i = 0;
    while (i < а.size() && i < б.size() && а[i] == б[i]) ++i;
    if (i == а.size() && i == б.size()) return "равны";
    return "расходятся с знака " + std::to_string(i) + ": «" + а.mid(i, 40).toStdString() +
           "» и «" + б.mid(i, 40).toStdString() + "»";
}

TEST_F(Окно_отчета, из_меню_показывает_только_отчет_по_строке_на_сеанс) {
    записать_данные(62.71f, 2, два_сеанса);
    const тест::Байты деньги = тест::байты_файла("Money.dat");
    const тест::Байты журнал = тест::байты_файла("Result.dat");
    в_меню();
    нажать(Меню::Отчет3);

    EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(открытое(окна::Отчет11::имя)->windowTitle(), "Отчет");
    EXPECT_EQ(Отчет11::Label9()->text(), "ОТЧЕТ ОБ ИСПОЛЬЗОВАНИИ INTERNET-КАРТЫ");
    EXPECT_EQ(Отчет11::Возврат()->text(), "Назад");
    ASSERT_NE(вывод(), nullptr);
    // Each line, the last one too, ends with a carriage return, which the box shows
    // as a line break: two lines and an empty one behind the last break.
    EXPECT_EQ(показанные_строки(), строки_двух_сеансов + QStringList{""});
    EXPECT_EQ(Модуль1().Номер_сеанса, 2);
    // Reading the report changes no data file.
    EXPECT_EQ(тест::байты_файла("Money.dat"), деньги);
    EXPECT_EQ(тест::байты_файла("Result.dat"), журнал);
}

TEST_F(Окно_отчета, открытый_дважды_даёт_тот_же_текст_а_назад_ведёт_в_новое_меню) {
    записать_данные(62.71f, 2, два_сеанса);
    в_меню();
    открытое(окна::Меню::имя)->setProperty("прежнее", true);
    нажать(Меню::Отчет3);
    ASSERT_NE(вывод(), nullptr);
    const QString первый = вывод()->текст();
    // Nothing typed goes into the box.
    ввести(Отчет11::ВыводОтчета, "typed over");
    EXPECT_EQ(вывод()->текст(), первый);

    нажать(Отчет11::Возврат);
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    EXPECT_EQ(окно(окна::Отчет11::имя), nullptr);
    EXPECT_FALSE(открытое(окна::Меню::имя)->property("прежнее").isValid());
    EXPECT_FALSE(закончена());

    нажать(Меню::Отчет3);
    ASSERT_NE(вывод(), nullptr);
    EXPECT_EQ(вывод()->текст(), первый);
    EXPECT_EQ(показанные_строки(), строки_двух_сеансов + QStringList{""});
}

TEST_F(Окно_отчета, пустой_журнал_даёт_пустое_поле_под_подписями) {
    struct Случай {
        const char* что;
        bool файлы;  // false: no data files at all
    };
    for (const Случай с : {Случай{"новые файлы", false}, Случай{"журнал очищен", true}}) {
        SCOPED_TRACE(с.что);
        формы::сбросить_окончание();
        if (с.файлы) записать_данные(40, 0, два_сеанса);
        в_меню();
        нажать(Меню::Отчет3);
        EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
        ASSERT_NE(вывод(), nullptr);
        EXPECT_TRUE(вывод()->текст().isEmpty());
        EXPECT_EQ(вывод()->строк(), 1);
        EXPECT_NE(открытое(окна::Отчет11::имя)->findChild<QLabel*>(Отчет11::Label2), nullptr);
        EXPECT_EQ(Модуль1().Номер_сеанса, 0);
        // Both files are opened for reading and writing, which creates a missing one.
        EXPECT_TRUE(тест::файл_есть("Money.dat"));
        EXPECT_TRUE(тест::файл_есть("Result.dat"));
        EXPECT_EQ(тест::байты_файла("Result.dat").size(), с.файлы ? 2u * 56u : 0u);
        нажать(Отчет11::Возврат);
        формы::закончить_программу(0);
        тест::обработать_события();
        QFile::remove("Money.dat");
        QFile::remove("Result.dat");
    }
}

TEST_F(Окно_отчета, подписи_стоят_над_своими_столбцами) {
    записать_данные(62.71f, 2, два_сеанса);
    в_меню();
    нажать(Меню::Отчет3);
    QWidget* о = окно(окна::Отчет11::имя);
    ASSERT_NE(о, nullptr);
    формы::Просмотр_строк* в = вывод();
    ASSERT_NE(в, nullptr);
    const QFontInfo шрифт(в->font());
    EXPECT_TRUE(шрифт.fixedPitch()) << шрифт.family().toStdString();
    EXPECT_TRUE(шрифт.bold());

    // Where the first line's pieces stand: number, day, start, end, hours, rate,
    // money spent, money left.
    const int знаки[] = {0, 6, 21, 33, 45, 54, 65, 76};
    const char* имена[] = {"Label1", "Label8", "Label7", "Label6",
                           "Label5", "Label4", "Label3", "Label2"};
    int прежний_край = -1;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(имена[i]);
        auto* подпись = о->findChild<QLabel*>(имена[i]);
        ASSERT_NE(подпись, nullptr);
        const int x = в->viewport()->mapTo(о, в->место_знака({0, знаки[i]}).topLeft()).x();
        EXPECT_NEAR(подпись->x(), x, 1);
        EXPECT_LT(подпись->y() + подпись->height(), в->y() + 1);
        EXPECT_GT(подпись->x(), прежний_край);
        прежний_край = подпись->x() + подпись->width() - 1;
        // The caption is readable whole: every word fits its column, all lines fit.
        const QFontMetrics мера(подпись->font());
        for (const QString& слово : подпись->text().split(QLatin1Char(' '))) {
            EXPECT_LE(мера.horizontalAdvance(слово), подпись->width()) << слово.toStdString();
        }
        const QRect нужно = мера.boundingRect(QRect(0, 0, подпись->width(), 1000), Qt::TextWordWrap,
                                              подпись->text());
        EXPECT_LE(нужно.height(), подпись->height());
    }
    // The whole usual line fits the box without scrolling sideways.
    EXPECT_LT(в->место_знака({0, 81}).right(), в->viewport()->width());
}

TEST_F(Окно_отчета, нечитаемый_журнал_заканчивает_программу_с_сообщением) {
    записать_данные(62.71f, 2, {});
    ASSERT_TRUE(QFile::remove("Result.dat"));
    // A folder in place of the log cannot be opened for reading and writing.
    ASSERT_TRUE(QDir().mkdir("Result.dat"));
    в_меню();
    нажать(Меню::Отчет3);
    ASSERT_EQ(сообщения.size(), 1);
    EXPECT_TRUE(сообщения[0].contains("75")) << сообщения[0].toStdString();
    EXPECT_TRUE(закончена());
    EXPECT_TRUE(видимые().isEmpty());
}

// Selected with the mouse or the keyboard, the text is copied with the report's
// lines, each line break of the report a line feed on the clipboard.
TEST_F(Окно_отчета, выделенное_мышью_и_клавишами_копируется_строками_отчёта) {
    записать_данные(62.71f, 2, два_сеанса);
    const QString& первая = строки_двух_сеансов[0];
    const QString& вторая = строки_двух_сеансов[1];
    struct Случай {
        const char* что;
        std::function<void(Окно_отчета&, QWidget* поле)> выделить;
        QString копия;
    };
    const Случай случаи[] = {
        {"Ctrl+A: весь отчёт с переводом строки за последней",
         [](Окно_отчета&, QWidget* п) { QTest::keySequence(п, QKeySequence::SelectAll); },
         первая + "\n" + вторая + "\n"},
        {"мышью от дня первой строки до дня второй",
         [](Окно_отчета& т, QWidget* п) {
             QTest::mousePress(п, Qt::LeftButton, {}, т.точка(0, 6));
             QTest::mouseMove(п, т.точка(1, 3));
             QTest::mouseMove(п, т.точка(1, 6));
             QTest::mouseRelease(п, Qt::LeftButton, {}, т.точка(1, 6));
         },
         первая.mid(6) + "\n" + вторая.left(6)},
        {"щелчок и Shift+щелчок",
         [](Окно_отчета& т, QWidget* п) {
             QTest::mouseClick(п, Qt::LeftButton, {}, т.точка(1, 0));
             QTest::mouseClick(п, Qt::LeftButton, Qt::ShiftModifier, т.точка(1, 13));
         },
         "2     Вторник"},
        {"двойной щелчок по дню",
         [](Окно_отчета& т, QWidget* п) {
             QTest::mouseDClick(п, Qt::LeftButton, {}, т.точка(0, 9));
         },
         "Понедельник"},
        {"с начала Shift+вниз и Shift+End: две строки",
         [](Окно_отчета&, QWidget* п) {
             QTest::keySequence(п, QKeySequence::MoveToStartOfDocument);
             QTest::keySequence(п, QKeySequence::SelectNextLine);
             QTest::keySequence(п, QKeySequence::SelectEndOfLine);
         },
         первая + "\n" + вторая},
        {"от дня Shift+End, затем Shift+влево",
         [](Окно_отчета& т, QWidget* п) {
             QTest::mouseClick(п, Qt::LeftButton, {}, т.точка(0, 6));
             QTest::keySequence(п, QKeySequence::SelectEndOfLine);
             QTest::keySequence(п, QKeySequence::SelectPreviousChar);
         },
         первая.mid(6, первая.size() - 7)},
        {"с конца Shift+стрелки назад через перевод строки",
         [](Окно_отчета&, QWidget* п) {
             QTest::keySequence(п, QKeySequence::MoveToEndOfDocument);
             QTest::keySequence(п, QKeySequence::SelectPreviousChar);
             QTest::keySequence(п, QKeySequence::SelectPreviousWord);
         },
         "62,71\n"},
        {"ничего не выделено: буфер не меняется", [](Окно_отчета&, QWidget*) {}, ""},
    };
    в_меню();
    нажать(Меню::Отчет3);
    ASSERT_NE(вывод(), nullptr);
    const QString текст = вывод()->текст();
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        вывод()->поставить_курсор({0, 0});
        вывод()->setFocus();
        с.выделить(*this, вывод()->viewport());
        EXPECT_EQ(скопировано(), с.копия);
        // The selection changes nothing of the text.
        EXPECT_EQ(вывод()->текст(), текст);
    }
}

// A log as full as the counter goes, with values that move the columns, a day
// name holding a line end and records past the end of the file: every line is
// there to scroll to, byte for byte the line the whole report has, as it was
// when the window opened, whatever happens to the file or the settings after.
TEST_F(Окно_отчета, полный_журнал_весь_в_поле_как_в_отчёте_и_в_момент_открытия) {
    constexpr int сеансов = 32767;
    std::vector<Тип_сеанс> сеансы;
    for (int n = 0; n < сеансов - 40; ++n) {
        Тип_сеанс с{QString::fromUtf8(n % 2 ? "Среда" : "Воскресенье"),
                    float(n % 24),
                    float(n % 60),
                    float(n % 24 + 1),
                    float((n * 7) % 60),
                    1 + (n % 9) / 4.0,
                    8.5 + n % 400 / 100.0,
                    float(n % 77) / 4,
                    500.0f - float(n) / 8};
        switch (n % 997) {
            case 3:
                с.Часов = 0.5;
                break;
            case 5:
                с.Остаток = -1234.5f;
                break;
            case 7:
                с.Тариф_ср = std::numeric_limits<double>::quiet_NaN();
                break;
            case 11:
                с.Потрачено = 3e12f;
                break;
            case 13:
                с.День = QString::fromUtf8("Пят\rница");
                break;
            case 17:
                с.Начало_мин = -0.25f;
                break;
        }
        сеансы.push_back(с);
    }
    // The last 40 sessions lie beyond the end of Result.dat.
    записать_данные(0, сеансов, сеансы);
    const тест::Байты деньги = тест::байты_файла("Money.dat");
    const тест::Байты журнал = тест::байты_файла("Result.dat");

    QString отчёт;
    {
        тест::Локаль л(QLocale::c());
        отчёт = отчет::текст_отчета(сеансов, сеансы);
        в_меню();
        нажать(Меню::Отчет3);
    }
    ASSERT_NE(вывод(), nullptr);
    // What happens after the opening does not reach the box.
    тест::записать_файл("Result.dat", тест::Байты(журнал.size(), 0));

    EXPECT_EQ(вывод()->строк(), сеансов + 1);
    const QString текст = вывод()->текст();
    EXPECT_TRUE(текст == отчёт) << различие(текст, отчёт);
    EXPECT_EQ(вывод()->строка(сеансов - 1), отчёт.section('\r', -2, -2));

    // Ctrl+End scrolls to the end: the last line in sight, the scroll bar at its end.
    QTest::keySequence(вывод(), QKeySequence::MoveToEndOfDocument);
    EXPECT_EQ(вывод()->курсор().строка, сеансов);
    EXPECT_EQ(вывод()->verticalScrollBar()->value(), вывод()->verticalScrollBar()->maximum());
    const QRect последняя = вывод()->место_знака({сеансов - 1, 0});
    EXPECT_TRUE(вывод()->viewport()->rect().contains(последняя)) << последняя.y();

    // Everything copied: the lines of the report, each followed by a line feed,
    // there to paste after the window is closed too.
    QTest::keySequence(вывод(), QKeySequence::SelectAll);
    QStringList строки;
    for (qsizetype i = 0; i < вывод()->строк(); ++i) строки << вывод()->строка(i);
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(вывод(), QKeySequence::Copy);
    нажать(Отчет11::Возврат);
    тест::обработать_события();
    ASSERT_EQ(окно(окна::Отчет11::имя), nullptr);
    const QString копия = QGuiApplication::clipboard()->text();
    const QString ожидаемая = строки.join('\n');
    EXPECT_TRUE(копия == ожидаемая) << различие(копия, ожидаемая);
    EXPECT_TRUE(строки.join('\r') == отчёт);

    EXPECT_EQ(тест::байты_файла("Money.dat"), деньги);
}

}  // namespace
