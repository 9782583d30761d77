// The tariff editor window and its loading from Tariff.dat.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "common/error_message.h"
#include "common/failure.h"
#include "tariffs_support.h"
#include "windows/menu.h"
#include "windows/tariffs.h"

namespace Меню = окна::Меню;
namespace Тарифы = окна::Тарифы;

namespace {

using тарифы::Столбец;
using тест::Байты;
using тест::Редактор;

// One row per day page: its object name, its tab text, and the first numbers of its four column
// labels and ten row-number boxes. The labels and boxes that follow on the page count up from
// there.
struct Страница {
    const char* страница;
    const char* надпись;
    int первая_метка;
    int первое_поле_номера;
};
// Tuesday breaks the numbering, so it cannot be computed from the day. The other pages step by 4
// labels and 40 boxes (Wednesday is 1 + 2·4 = 9 and 1 + 2·40 = 81), but Tuesday has 29 and 281
// instead of 5 and 41.
const Страница страницы_недели[] = {
    {"Page1", "Понедельник", 1, 1},    {"Page2", "Вторник", 29, 281}, {"Page3", "Среда", 9, 81},
    {"Page4", "Четверг", 13, 121},     {"Page5", "Пятница", 17, 161}, {"Page6", "Суббота", 21, 201},
    {"Page7", "Воскресенье", 25, 241},
};

TEST_F(Редактор, без_файла_открывается_с_нулями_и_оставляет_пустой_файл) {
    открыть_редактор();
    EXPECT_EQ(видимые(), QStringList{окна::Тарифы::имя});
    EXPECT_EQ(открытое(окна::Тарифы::имя)->windowTitle(), "Ввод тарифов");
    EXPECT_FALSE(флажок()->isChecked());
    EXPECT_EQ(страницы()->currentWidget()->objectName(), "Page1");
    // Only the box names are taken from the table of default records; the expected text is the
    // literal "0", so a change in how the table writes zero would show here.
    for (const auto& [имя, _] : тарифы::тексты_полей({})) {
        EXPECT_EQ(текст(окна::Тарифы::имя, имя), "0") << имя.toStdString();
    }
    // Opening alone already creates the file, empty. The same two checks after leaving show that
    // the button adds no zero records to it.
    EXPECT_TRUE(тест::файл_есть("Tariff.dat"));
    EXPECT_TRUE(тест::байты_файла("Tariff.dat").empty());

    нажать(Тарифы::Продолжение);
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    EXPECT_TRUE(тест::файл_есть("Tariff.dat"));
    EXPECT_TRUE(тест::байты_файла("Tariff.dat").empty());
    EXPECT_TRUE(сообщения.isEmpty());
}

TEST_F(Редактор, окно_держит_полосу_флажок_и_семь_страниц_с_именами_таблицы) {
    открыть_редактор();
    QWidget* о = окно(окна::Тарифы::имя);
    ASSERT_NE(о, nullptr);
    auto* метка = Тарифы::Label33();
    ASSERT_NE(метка, nullptr);
    EXPECT_EQ(метка->text(), "Введите или скорректируйте тарифы");
    EXPECT_EQ(Тарифы::Продолжение()->text(), "Продолжение\n без \nсохранения");
    EXPECT_EQ(Тарифы::СохранТарифов()->text(), "Сохранить\n тарифы");
    EXPECT_EQ(флажок()->text(), " - одинаковые тарифы с понедельника по пятницу");

    QTabWidget* т = страницы();
    // An assertion rather than an expectation, because the loop below dereferences widget(0) to
    // widget(6).
    ASSERT_EQ(т->count(), 7);
    const QStringList заголовки = {"Номер тарифа", "Начало работы", "Конец работы",
                                   "Тариф, руб/час"};
    for (int д = 1; д <= 7; ++д) {
        const Страница& с = страницы_недели[д - 1];
        SCOPED_TRACE(с.надпись);
        // Turned to before anything is measured: a tab widget gives its current size to the page
        // it shows, so the rectangle of a page not yet shown would not be reliable below.
        на_страницу(д);
        QWidget* страница = т->widget(д - 1);
        EXPECT_EQ(страница->objectName(), с.страница);
        EXPECT_EQ(т->tabText(д - 1), с.надпись);
        for (int к = 0; к < 4; ++к) {
            auto* л = страница->findChild<QLabel*>("Label" + QString::number(с.первая_метка + к));
            ASSERT_NE(л, nullptr);
            EXPECT_EQ(л->text(), заголовки[к]);
        }
        for (int ряд = 1; ряд <= 10; ++ряд) {
            // Row 10 of Tuesday, for example, is TextBox290: 281 + 10 - 1.
            auto* номер = страница->findChild<QLineEdit*>(
                "TextBox" + QString::number(с.первое_поле_номера + ряд - 1));
            ASSERT_NE(номер, nullptr) << ряд;
            EXPECT_EQ(номер->text(), QString::number(ряд));
            // Moves right with each box found, so the strict comparison of x proves the order
            // number, start, end, tariff and not merely that each box is right of the number.
            QWidget* слева = номер;
            for (Столбец столбец : {Столбец::Нач, Столбец::Кон, Столбец::Тар}) {
                auto* поле = страница->findChild<QLineEdit*>(тарифы::имя_поля(д, столбец, ряд));
                ASSERT_NE(поле, nullptr) << ряд;
                // One row, left to right, all of it inside the page a person sees.
                EXPECT_EQ(поле->y(), номер->y());
                EXPECT_GT(поле->x(), слева->x());
                EXPECT_EQ(поле->size(), номер->size());
                EXPECT_TRUE(страница->rect().contains(поле->geometry()))
                    << поле->objectName().toStdString();
                слева = поле;
            }
        }
    }
}

TEST_F(Редактор, табуляция_идёт_по_рядам_начало_конец_тариф) {
    открыть_редактор();
    // The page has to be current first, since a widget on a hidden page cannot take the keyboard
    // focus.
    на_страницу(3);
    auto* первое = открытое(окна::Тарифы::имя)->findChild<QLineEdit*>("СрНач1");
    первое->setFocus();
    // After the tariff of a row the cursor goes straight to the start of the next one, passing
    // over the row-number box.
    const QStringList ожидаемые = {"СрКон1", "СрТар1", "СрНач2", "СрКон2", "СрТар2", "СрНач3"};
    for (const QString& имя : ожидаемые) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), имя);
    }
}

// Turning the page with the cursor in a box brings the cursor onto the new page
// without a stop at the buttons above the pages, which a screen reader would say
// first; turning back brings it to the box it left.
TEST_F(Редактор, смена_страницы_ведёт_курсор_на_новую_страницу_мимо_кнопок_над_ней) {
    открыть_редактор();
    QWidget* окно = открытое(окна::Тарифы::имя);
    // Qt reports an application focus widget only for an active window, so without this wait the
    // checks below could see null.
    окно->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(окно));
    Тарифы::показать_поле(тарифы::имя_поля(1, Столбец::Кон, 3));
    QStringList пройдено;
    // Connected after the first box is shown, so the list holds only what the page turns focus.
    // Losing focus is reported with a null widget, which is skipped.
    const auto связь =
        QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* w) {
            if (w) пройдено << w->objectName();
        });
    на_страницу(2);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // A page not visited before receives the cursor in its first entry box; the return to Monday
    // below has to restore row 3 instead.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), тарифы::имя_поля(2, Столбец::Нач, 1));
    на_страницу(1);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), тарифы::имя_поля(1, Столбец::Кон, 3));
    // The handler refers to a local list, so it must be gone before the list is: focus changes
    // while the window closes would otherwise write into a dead object.
    QObject::disconnect(связь);
    for (const QString& кнопка :
         {Тарифы::Продолжение.имя(), Тарифы::СохранТарифов.имя(), Тарифы::ТипТарифа.имя()})
        EXPECT_FALSE(пройдено.contains(кнопка)) << пройдено.join(", ").toStdString();
}

struct Случай_загрузки {
    const char* что;
    QLocale локаль;
    Байты файл;
    // Counts the records the editor can show, not those in the file: the file of 75 has 70 here,
    // which leaves the zero check nothing to do.
    int записей_в_файле;
    std::vector<std::pair<const char*, const char*>> видно;  // box, text shown
};

// GoogleTest finds this by the parameter's type, so it must stay in the same namespace. Without it
// a case would be listed as raw bytes.
void PrintTo(const Случай_загрузки& с, std::ostream* о) {
    *о << с.что;
}

// Takes the parameter interface alone, because the fixture already derives from the GoogleTest
// base class and TestWithParam would bring in a second one.
class Загрузка : public Редактор, public ::testing::WithParamInterface<Случай_загрузки> {};

TEST_P(Загрузка, показывает_записи_файла_как_они_есть) {
    const Случай_загрузки& с = GetParam();
    SCOPED_TRACE(с.что);
    // Set before the editor opens because the texts are made on loading: the same stored 8.5 shows
    // as "8,5" in the Russian cases and "8.5" in the C locale.
    тест::Локаль локаль(с.локаль);
    тест::записать_файл("Tariff.dat", с.файл);
    открыть_редактор();
    for (const auto& [поле, видно] : с.видно)
        EXPECT_EQ(текст(окна::Тарифы::имя, поле), QString::fromUtf8(видно)) << поле;
    // Records the file does not reach show as zeros.
    for (int r = с.записей_в_файле + 1; r <= 70; ++r) {
        // With 10 records this covers 11 to 70, that is, every box from Tuesday to Sunday.
        for (const QString& поле : тарифы::поля_записи(r, тарифы::Режим::По_дням)) {
            EXPECT_EQ(текст(окна::Тарифы::имя, поле), "0") << поле.toStdString();
        }
    }
    нажать(Тарифы::Продолжение);
    // Compared byte for byte, so records past the seventieth and senseless values must survive a
    // visit untouched.
    EXPECT_EQ(тест::байты_файла("Tariff.dat"), с.файл);
    EXPECT_TRUE(сообщения.isEmpty());
}

Байты десять_записей() {
    // Record 1 written out: 8, 8,5, −1,5 as little-endian singles.
    Байты б = {0x00, 0x00, 0x00, 0x41, 0x00, 0x00, 0x08, 0x41, 0x00, 0x00, 0xC0, 0xBF};
    // Nine records follow the handwritten one, so {24, 24, 99} lands in slot 10, the last row of
    // Monday. The handwritten bytes keep the expected texts of record 1 independent of the
    // encoder.
    const Байты остальные =
        тест::файл_тарифов({{0, 8, 1.2f}, {8, 24, 0.75f}, {}, {}, {}, {}, {}, {}, {24, 24, 99}});
    б.insert(б.end(), остальные.begin(), остальные.end());
    return б;
}

// Five records more than the 7 × 10 rows of the editor, which must neither show nor disturb the
// others.
Байты больше_семидесяти() {
    return тест::файл_тарифов(тест::разные_записи(75));
}

// Hours past 24, an end before its start, a negative start and values that need an exponent:
// loading shows them all without judging them.
Байты бессмыслица() {
    return тест::файл_тарифов({{25, 30, 10}, {18, 6, -12.5f}, {-3, 1e20f, 1.5e-7f}});
}

// A box shows record 10·(day - 1) + row. СрТар4 is day 3, row 4, so record 24, whose tariff in the
// numbered fixture is -24; ПятКон10 is record 50 and shows 50,5.
const Случай_загрузки случаи_загрузки[] = {
    {"10 записей",
     QLocale(QLocale::Russian, QLocale::Russia),
     десять_записей(),
     10,
     {{"ПонНач1", "8"},
      {"ПонКон1", "8,5"},
      {"ПонТар1", "-1,5"},
      {"ПонТар2", "1,2"},
      {"ПонНач3", "8"},
      {"ПонТар3", "0,75"},
      {"ПонКон10", "24"},
      {"ПонТар10", "99"},
      {"ПонНач4", "0"}}},
    {"больше 70 записей",
     QLocale(QLocale::Russian, QLocale::Russia),
     больше_семидесяти(),
     70,
     {{"ПонНач1", "1"},
      {"ПонКон1", "1,5"},
      {"ПонТар1", "-1"},
      {"ВтНач1", "11"},
      {"СрТар4", "-24"},
      {"ПятКон10", "50,5"},
      {"ВосНач1", "61"},
      {"ВосКон10", "70,5"},
      {"ВосТар10", "-70"}}},
    {"бессмыслица",
     QLocale(QLocale::Russian, QLocale::Russia),
     бессмыслица(),
     3,
     {{"ПонНач1", "25"},
      {"ПонКон1", "30"},
      {"ПонНач2", "18"},
      {"ПонКон2", "6"},
      {"ПонТар2", "-12,5"},
      {"ПонНач3", "-3"},
      {"ПонКон3", "1E+20"},
      {"ПонТар3", "1,5E-07"}}},
    {"дроби с точкой",
     QLocale::c(),
     десять_записей(),
     10,
     {{"ПонКон1", "8.5"}, {"ПонТар1", "-1.5"}, {"ПонТар3", "0.75"}, {"ПонКон10", "24"}}},
};

INSTANTIATE_TEST_SUITE_P(Тарифы, Загрузка, ::testing::ValuesIn(случаи_загрузки));

TEST_F(Редактор, уход_без_сохранения_теряет_правки_и_новое_открытие_начинает_сначала) {
    const Байты файл = тест::файл_тарифов(тест::разные_записи());
    тест::записать_файл("Tariff.dat", файл);
    открыть_редактор();
    ввести_тариф("ПонНач1", "5");
    // Text that is no number does not hinder leaving, since only a save converts the boxes. The
    // box belongs to record 37, hence the -37 expected after reopening.
    ввести_тариф("ЧетТар7", "abc");
    щёлкнуть_флажок();
    ASSERT_TRUE(флажок()->isChecked());
    // Left on Saturday with the box ticked, so that finding Monday and an unticked box later
    // proves a fresh start and not an unchanged default.
    на_страницу(6);

    нажать(Тарифы::Продолжение);
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    EXPECT_EQ(тест::байты_файла("Tariff.dat"), файл);
    EXPECT_TRUE(сообщения.isEmpty());

    нажать(Меню::Тарифы1);
    EXPECT_EQ(видимые(), QStringList{окна::Тарифы::имя});
    EXPECT_FALSE(флажок()->isChecked());
    EXPECT_EQ(страницы()->currentIndex(), 0);
    EXPECT_EQ(текст(окна::Тарифы::имя, "ПонНач1"), "1");
    EXPECT_EQ(текст(окна::Тарифы::имя, "ЧетТар7"), "-37");
}

TEST_F(Редактор, закрытие_рамкой_ничего_не_пишет_и_заканчивает_программу) {
    const Байты файл = тест::файл_тарифов(тест::разные_записи());
    тест::записать_файл("Tariff.dat", файл);
    открыть_редактор();
    ввести_тариф("ВтКон2", "7");
    открытое(окна::Тарифы::имя)->close();
    // Lets deferred deletions and zero timers run, so that the end of the program and the list of
    // open windows are checked in their settled state.
    тест::обработать_события();
    EXPECT_TRUE(закончена());
    EXPECT_TRUE(видимые().isEmpty());
    EXPECT_EQ(тест::байты_файла("Tariff.dat"), файл);
    EXPECT_TRUE(сообщения.isEmpty());
}

// Loading has no handler of its own: a Tariff.dat that cannot be opened ends the program.
TEST_F(Редактор, файл_который_не_открыть_заканчивает_программу_с_сообщением) {
    // A directory under the file's name makes opening fail whatever the user's rights, which
    // removing permissions would not do for root.
    ASSERT_TRUE(QDir().mkdir("Tariff.dat"));
    открыть_редактор();
    EXPECT_EQ(сообщения, QStringList{сообщение_о_сбое(Сбой(сбой::Ошибка_доступа_к_файлу,
                                                           тест::не_обычный_файл("Tariff.dat")))});
    // Unlike a save that fails to open the file, which leaves the editor on screen, a failed load
    // leaves no window, not even the menu it was called from.
    EXPECT_TRUE(закончена());
    EXPECT_TRUE(видимые().isEmpty());
}

}  // namespace
