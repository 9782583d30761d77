// Recording a session: the balance, the log record, Money.dat and Result.dat,
// and the result window.

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <cstdio>

#include "app/module1.h"
#include "common/error_message.h"
#include "common/failure.h"
#include "session/record.h"
#include "session_support.h"
#include "windows/credits.h"
#include "windows/help.h"
#include "windows/menu.h"
#include "windows/result.h"

namespace Итог = окна::Итог;

namespace {

using тест::Байты;
using тест::Сеанс;

// Runs the callable and returns the number of the Сбой it throws, or 0 when it throws none, so a
// test that expects a failure also fails when nothing goes wrong. An exception of another type
// passes through to GoogleTest.
int номер_сбоя(const std::function<void()>& что) {
    try {
        что();
    } catch (const Сбой& с) {
        return с.номер();
    }
    return 0;
}

TEST(Остаток_после_сеанса, срезается_до_сотых_по_десятичному_значению) {
    struct Случай {
        float остаток, деньги, после;
    };
    // The cut goes down, not towards zero: 37.555 becomes 37.55, but -0.005 becomes -0.01. It has
    // to work on the decimal value, because cutting the binary value would be off by a hundredth.
    // The single of 209.99 is about 209.990005, so 100 minus it is about -109.990005, which would
    // go down to -110.00 instead of -109.99.
    const Случай случаи[] = {
        {10.29f, 0.0f, 10.29f},       // the single of 10.29 lies just below 10.29
        {100.0f, 209.99f, -109.99f},  // and a negative balance does not lose a kopeck either
        {100.0f, 2.31f, 97.69f},     {37.555f, 0.0f, 37.55f},     {-0.005f, 0.0f, -0.01f},
        {0.0f, 35.0f, -35.0f},       {-35.0f, 209.99f, -244.99f},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(testing::Message() << с.остаток << " - " << с.деньги);
        EXPECT_EQ(сеанс::остаток_после(с.остаток, с.деньги), с.после);
    }
    // Both arguments fit a single, but 3e38 + 3e38 = 6e38 exceeds its maximum of about 3.4e38, so
    // the result must be a failure and not infinity.
    EXPECT_EQ(номер_сбоя([] { сеанс::остаток_после(3e38f, -3e38f); }), сбой::Переполнение);
}

// The counter in Money.dat is a signed 16-bit number. 32767 is therefore the last session number
// that can be given, and asking for the one after it is an overflow instead of a wrap to a
// negative number.
TEST(Номер_сеанса, следующий_и_предел_журнала) {
    EXPECT_EQ(сеанс::следующий_номер(0), 1);
    EXPECT_EQ(сеанс::следующий_номер(32766), 32767);
    EXPECT_EQ(номер_сбоя([] { сеанс::следующий_номер(32767); }), сбой::Переполнение);
}

TEST_F(Сеанс, первый_сеанс_без_файлов_пишет_запись_1_и_счётчик_1) {
    // Empty braces take the defaults of Сеанс_ввод, Monday 17:00 to 19:00. The fixture has just
    // moved into a new temporary directory, so neither data file nor any tariff exists yet.
    учесть({});
    ASSERT_EQ(видимые(), QStringList{окна::Итог::имя});
    EXPECT_TRUE(сообщения.isEmpty());
    // Balance 0, counter 1.
    EXPECT_EQ(тест::байты_файла("Money.dat"), (Байты{0x00, 0x00, 0x00, 0x00, 0x01, 0x00}));
    // Monday 17:00-19:00 with no tariffs: 2 hours, nothing spent, nothing left.
    const Байты журнал = {
        0x08, 0x00, 0x0B, 0x00,                                            // text, 11 bytes
        0xCF, 0xEE, 0xED, 0xE5, 0xE4, 0xE5, 0xEB, 0xFC, 0xED, 0xE8, 0xEA,  // Понедельник
        0x00, 0x00, 0x88, 0x41,                                            // 17
        0x00, 0x00, 0x00, 0x00,                                            // 0
        0x00, 0x00, 0x98, 0x41,                                            // 19
        0x00, 0x00, 0x00, 0x00,                                            // 0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40,                    // 2 hours
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                    // average 0
        0x00, 0x00, 0x00, 0x00,                                            // spent 0
        0x00, 0x00, 0x00, 0x00,                                            // left 0
        0x00,                                                              // filler
    };
    // The bytes add up to one whole 56-byte record: 4 of header, 11 of text, 16 for four singles,
    // 16 for two doubles, 8 for two singles and 1 of filler. A shorter day name takes more filler,
    // which keeps the records at fixed offsets.
    EXPECT_EQ(тест::байты_файла("Result.dat"), журнал);
    // The calculation opened Tariff.dat, which leaves it behind empty.
    EXPECT_TRUE(тест::файл_есть("Tariff.dat"));
    EXPECT_TRUE(тест::байты_файла("Tariff.dat").empty());
    EXPECT_EQ(текст(Итог::Часы), "2");
    EXPECT_EQ(текст(Итог::Осталось_денег), "0");
}

TEST_F(Сеанс, остаток_на_карте_теряет_не_больше_чем_стоит_сеанс) {
    struct Случай {
        const char* что;
        float карта;
        тест::Сеанс_ввод ввод;
        const char* показано;
        Байты деньги;  // Money.dat afterwards
        float потрачено;
    };
    // The sums can be checked by hand. Wednesday's 20 minutes count as 0.33 hours, and 0.33 * 7 =
    // 2.31. Monday's 7:30 to 18:20 counts as 10.83 hours at an average of 19.39, which gives
    // 209.9937, cut to 209.99. Tuesday has no tariff, so its balance must come through the
    // subtraction of zero unchanged.
    const Случай случаи[] = {
        {"100 и 2,31",
         100.0f,
         {"Среда", "10", "00", "10", "20"},
         "97,69",
         {0x48, 0x61, 0xC3, 0x42, 0x05, 0x00},
         2.31f},
        {"10,29 и сеанс без тарифа",
         10.29f,
         {"Вторник", "10", "00", "11", "00"},
         "10,29",
         {0xD7, 0xA3, 0x24, 0x41, 0x05, 0x00},
         0.0f},
        {"100 и 209,99",
         100.0f,
         {"Понедельник", "7", "30", "18", "20"},
         "-109,99",
         {0xE1, 0xFA, 0xDB, 0xC2, 0x05, 0x00},
         209.99f},
    };
    тест::записать_тарифы(тест::понедельник());
    // Each day owns ten consecutive tariff records, so Monday starts at 1, Tuesday at 11 and
    // Wednesday at 21. The skipped records 4 to 20 are never written.
    тест::записать_тарифы({{8, 18, 7}}, 21);
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        // Counter 4 is written back for every case, so each session becomes number 5. The first
        // case has to create Result.dat with room for four records before its own; the later ones
        // overwrite record 5, and the size stays at 280 bytes.
        тест::записать_файл("Money.dat", тест::байты_денег(с.карта, 4));
        учесть(с.ввод);
        ASSERT_EQ(видимые(), QStringList{окна::Итог::имя});
        EXPECT_EQ(текст(Итог::Осталось_денег), с.показано);
        EXPECT_EQ(тест::байты_файла("Money.dat"), с.деньги);
        // The session is record 5 of the log, with the same balance.
        const Байты журнал = тест::байты_файла("Result.dat");
        // This has to be a fatal check: the span below reads 56 bytes from offset 224 and would
        // run past the end of a shorter file.
        ASSERT_EQ(журнал.size(), 5u * 56);
        const Тип_сеанс запись = хранилище::раскодировать_сеанс(
            std::span<const std::uint8_t>(журнал.data() + 4 * 56, 56));
        EXPECT_EQ(запись.День, с.ввод.день);
        EXPECT_EQ(запись.Потрачено, с.потрачено);
        EXPECT_EQ(запись.Остаток, хранилище::раскодировать_деньги(с.деньги).Остаток);
        // Leaving the result window brings back the menu, from which the next case opens its entry
        // window.
        нажать(Итог::Выход);
    }
}

TEST_F(Сеанс, запись_журнала_держит_время_как_введено_и_итоги_сеанса) {
    тест::записать_тарифы(тест::понедельник());
    тест::записать_файл("Money.dat", тест::байты_денег(500, 0));
    учесть({"Понедельник", "7", "30", "18", "20"});
    // The hours and minutes are kept as four separate numbers, exactly as typed; only the totals
    // are computed. The balance is 500 - 209.99 = 290.01, and the same figure must reach both
    // files.
    const Тип_сеанс ожидается{"Понедельник", 7, 30, 18, 20, 10.83, 19.39, 209.99f, 290.01f};
    EXPECT_EQ(тест::байты_файла("Result.dat"), тест::в_байты(хранилище::закодировать(ожидается)));
    EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(290.01f, 1));
}

TEST_F(Сеанс, после_очистки_сеанс_переписывает_запись_1_а_старые_остаются) {
    Байты старые;
    // Three valid records with balances 80, 60 and 40, so that each slot differs and a write to
    // the wrong one would show.
    for (int i = 1; i <= 3; ++i) {
        const auto слот = хранилище::закодировать(
            Тип_сеанс{"Среда", float(i), 0, float(i + 1), 0, 1, 20, 20, 100.0f - 20 * i});
        старые.insert(старые.end(), слот.begin(), слот.end());
    }
    тест::записать_файл("Result.dat", старые);
    // Counter 0 beside a log of three records is the state after clearing. The next record number
    // comes from this counter and not from the length of Result.dat, so the session lands on
    // record 1 and the file keeps its 168 bytes.
    тест::записать_файл("Money.dat", тест::байты_денег(20, 0));
    учесть({"Суббота", "1", "00", "2", "00"});
    const Байты журнал = тест::байты_файла("Result.dat");
    ASSERT_EQ(журнал.size(), 168u);
    const auto первая = хранилище::закодировать(Тип_сеанс{"Суббота", 1, 0, 2, 0, 1, 0, 0, 20});
    EXPECT_EQ(Байты(журнал.begin(), журнал.begin() + 56), тест::в_байты(первая));
    EXPECT_EQ(Байты(журнал.begin() + 56, журнал.end()), Байты(старые.begin() + 56, старые.end()));
    EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(20, 1));
}

TEST_F(Сеанс, полный_журнал_32767_даёт_сбой_6_и_не_меняет_файлов) {
    тест::записать_тарифы(тест::понедельник());
    const Байты деньги = тест::байты_денег(50, 32767);
    // Two slots filled with one repeated byte, which no session would write, so a change anywhere
    // in the log is noticed.
    const Байты журнал(56 * 2, 0xAB);
    тест::записать_файл("Money.dat", деньги);
    тест::записать_файл("Result.dat", журнал);
    учесть({});
    EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(сбой::Переполнение)});
    // The number is refused before either file is touched. If one of them were written first, the
    // balance and the log would no longer agree.
    EXPECT_EQ(тест::байты_файла("Money.dat"), деньги);
    EXPECT_EQ(тест::байты_файла("Result.dat"), журнал);
    // The entry window had closed; the user is back at the menu.
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    EXPECT_FALSE(закончена());
}

TEST_F(Сеанс, сбой_записи_после_закрытия_ввода_возвращает_в_меню) {
    struct Случай {
        const char* что;
        std::function<void()> подготовить;
        int номер;
        std::size_t журнал;  // bytes of Result.dat afterwards
    };
    const Случай случаи[] = {
        // Money.dat cannot even be opened: nothing is written.
        {"Money.dat это папка", [] { ASSERT_TRUE(QDir().mkdir("Money.dat")); },
         сбой::Ошибка_доступа_к_файлу, 0},
        // A device in its place is no data file: refused before anything is written.
        {"Money.dat ведёт на /dev/full", [] { ASSERT_TRUE(QFile::link("/dev/full", "Money.dat")); },
         сбой::Ошибка_доступа_к_файлу, 0},
    };
    // A real message box runs the event loop while it is open; the program must
    // not end then for want of a window.
    формы::установить_ответчик([this](const QString& т) {
        // This answerer replaces the one from SetUp, so these messages reach сообщения but not the
        // list that TearDown prints after a failure.
        сообщения << т;
        тест::обработать_события();
    });
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        // Clears what the previous case left. QFile::remove deletes a file or the link itself, not
        // the link's target, while a directory needs rmdir; the call that does not fit simply
        // fails, and its result is ignored.
        QFile::remove("Result.dat");
        QFile::remove("Money.dat");
        QDir().rmdir("Money.dat");
        с.подготовить();
        сообщения.clear();
        учесть({});
        EXPECT_EQ(сообщения,
                  QStringList{тест::общее_сообщение(с.номер, тест::не_обычный_файл("Money.dat"))});
        EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
        EXPECT_FALSE(закончена());
        // The result window must not exist at all, not even hidden, since the session was not
        // recorded.
        EXPECT_EQ(окно(окна::Итог::имя), nullptr);
        EXPECT_EQ(тест::байты_файла("Result.dat").size(), с.журнал);
    }
}

TEST_F(Сеанс, список_интервалов_держит_11_строк_под_пятью_заголовками) {
    тест::записать_тарифы(тест::понедельник());
    // The default session of 17:00 to 19:00 crosses the tariff border at 18, so one hour falls
    // into interval 2 and one into interval 3. The remaining intervals show zeros, and an
    // eleventh, empty row is the one selected at first.
    учесть({});
    auto* список = Итог::ИнтВремя1();
    ASSERT_NE(список, nullptr);
    const QAbstractItemModel* м = список->model();
    ASSERT_EQ(м->rowCount(), 11);
    ASSERT_EQ(м->columnCount(), 5);
    const auto строка = [м](int r) {
        QStringList я;
        for (int c = 0; c < 5; ++c) я << м->index(r, c).data().toString();
        return я;
    };
    EXPECT_EQ(строка(0), (QStringList{"1", "0", "8", "0", "10"}));
    EXPECT_EQ(строка(1), (QStringList{"2", "8", "18", "1", "20"}));
    EXPECT_EQ(строка(2), (QStringList{"3", "18", "24", "1", "15"}));
    for (int r = 3; r < 10; ++r) {
        EXPECT_EQ(строка(r), (QStringList{QString::number(r + 1), "0", "0", "0", "0"}));
    }
    EXPECT_EQ(строка(10), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(список->currentText(), "");

    // The headings stand over their columns, clear of the drop-down button.
    auto* вид = qobject_cast<QTableView*>(список->view());
    ASSERT_NE(вид, nullptr);
    // Listed in column order, which is not the order of the label numbers: Label6 heads the fourth
    // column and Label5 the fifth.
    const char* заголовки[] = {"Label3", "Label4", "Label7", "Label6", "Label5"};
    const char* надписи[] = {"Номер", "Начало", "Конец", "Время", "Тариф"};
    // Takes the drop-down button to be half as wide as the list is high, measured from the list's
    // left edge like the label positions below.
    const int кнопка_слева = список->width() - список->height() / 2;
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(заголовки[c]);
        auto* з = открытое(окна::Итог::имя)->findChild<QLabel*>(заголовки[c]);
        ASSERT_NE(з, nullptr);
        EXPECT_EQ(з->text(), надписи[c]);
        const int начало = вид->horizontalHeader()->sectionPosition(c);
        const int ширина = вид->horizontalHeader()->sectionSize(c);
        // Subtracting the list's x gives the label's offset inside the list, comparable with the
        // header sections, which count from the left edge of the popup table.
        const int слева = з->x() - список->x();
        EXPECT_GE(слева, начало);
        EXPECT_LE(слева + з->width(), начало + ширина);
        EXPECT_LT(слева + з->width(), кнопка_слева);
        EXPECT_TRUE(з->geometry().intersects(список->geometry()));
    }
}

TEST_F(Сеанс, выход_из_итога_очищает_интервалы_и_показывает_новое_меню) {
    тест::записать_тарифы(тест::понедельник());
    учесть({});
    // Makes sure there is something to clear, otherwise the zeros checked after leaving would
    // prove nothing.
    ASSERT_EQ(Модуль1().Инт_время[2], 1.0f);
    нажать(Итог::Выход);
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    EXPECT_EQ(окно(окна::Итог::имя), nullptr);
    // The interval arrays are used from index 1 to 10, matching the numbers shown in the list.
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(Модуль1().Инт_начало[k], 0.0f);
        EXPECT_EQ(Модуль1().Инт_конец[k], 0.0f);
        EXPECT_EQ(Модуль1().Инт_тариф[k], 0.0f);
        EXPECT_EQ(Модуль1().Инт_время[k], 0.0f);
    }
    // The balance and the counter of the session stay for the other windows.
    EXPECT_EQ(Модуль1().Номер_сеанса, 1);
    // One hour at 20 and one at 15 cost 35, taken from a balance of 0. The next session, 1.5 hours
    // at 20, takes 30 more and gives -65 with counter 2, so it continues from these values.
    EXPECT_EQ(Модуль1().Остаток_денег, -35.0f);

    // The next session starts from a fresh entry window and shows a fresh result.
    учесть({"Понедельник", "10", "15", "11", "45"});
    EXPECT_EQ(текст(Итог::Часы), "1,5");
    EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(-65, 2));
    EXPECT_EQ(Итог::ИнтВремя1()->model()->rowCount(), 11);
}

TEST_F(Сеанс, справка_и_права_открываются_поверх_итога) {
    struct Случай {
        const Итог::Кнопка& кнопка;
        QString окно;
    };
    учесть({});
    for (const Случай& с : {Случай{Итог::CommandButton3, окна::Справка::имя},
                            Случай{Итог::CommandButton2, окна::Права::имя}}) {
        SCOPED_TRACE(с.кнопка.имя().toStdString());
        нажать(с.кнопка);
        // видимые() returns sorted names, so the expected list must be in sorted order too,
        // whichever window was opened first.
        EXPECT_EQ(видимые(), (QStringList{окна::Итог::имя, с.окно}));
        открытое(с.окно)->close();
        тест::обработать_события();
        EXPECT_EQ(видимые(), QStringList{окна::Итог::имя});
        EXPECT_EQ(текст(Итог::Часы), "2");
    }
    // The caption buttons do nothing.
    for (const Итог::Кнопка* кнопка :
         {&Итог::Время555, &Итог::CommandButton1, &Итог::Деньги555, &Итог::Осталось555}) {
        нажать(*кнопка);
    }
    EXPECT_EQ(видимые(), QStringList{окна::Итог::имя});
    EXPECT_TRUE(сообщения.isEmpty());
}

TEST_F(Сеанс, закрытие_итога_рамкой_заканчивает_программу) {
    учесть({});
    // Closing by the frame differs from the Выход button: it does not lead back to the menu, and
    // with no window left the program ends.
    открытое(окна::Итог::имя)->close();
    тест::обработать_события();
    EXPECT_TRUE(видимые().isEmpty());
    EXPECT_TRUE(закончена());
}

}  // namespace
