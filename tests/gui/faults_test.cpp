// When the disk or the data files fail the program: the message its procedure
// gives, the window it goes on from, and data files that hold only whole and
// right records afterwards. The tests run as root in CI, so refusals come from
// the files themselves (a directory, a device that takes no write, a file size
// limit reached part way), never from permissions.

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>
#include <memory>
#include <random>

#include "app/module1.h"
#include "common/error_message.h"
#include "common/failure.h"
#include "faults_support.h"
#include "forms/lines_view.h"
#include "report/report.h"
#include "session_support.h"
#include "tariffs_support.h"
#include "windows/card.h"
#include "windows/clear_question.h"
#include "windows/entry.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/result.h"
#include "windows/tariffs.h"

namespace Ввод_данных = окна::Ввод_данных;
namespace Ввод_кредита = окна::Ввод_кредита;
namespace Вопрос_удаление = окна::Вопрос_удаление;
namespace Итог = окна::Итог;
namespace Меню = окна::Меню;
namespace Отчет11 = окна::Отчет11;
namespace Тарифы = окна::Тарифы;

namespace {

namespace хранилище = хранилище;
using тест::Байты;
using тест::Предел_файлов;

template <std::size_t N>
Байты байты(const std::array<std::uint8_t, N>& слот) {
    return Байты(слот.begin(), слот.end());
}

Байты сложить(const std::vector<Байты>& части) {
    Байты всё;
    for (const Байты& ч : части) всё.insert(всё.end(), ч.begin(), ч.end());
    return всё;
}

// Three sessions of a log, each slot different.
Байты журнал_из_трёх() {
    return сложить(
        {байты(хранилище::закодировать(Тип_сеанс{"Вторник", 9, 0, 10, 0, 1, 20, 20, 80})),
         байты(хранилище::закодировать(Тип_сеанс{"Среда", 9, 0, 11, 0, 2, 20, 40, 40})),
         байты(хранилище::закодировать(Тип_сеанс{"Суббота", 9, 0, 12, 0, 3, 10, 30, 10}))});
}

// Sessions entered through the real windows, each case of a table starting as a
// test starts: no window, a fresh module, an empty working directory of its own.
class Сбои : public тест::Сеанс {
  protected:
    void SetUp() override {
        тест::Сеанс::SetUp();
        // A real message box runs the event loop while it is open; the program
        // must not end then for want of a window.
        формы::установить_ответчик([this](const QString& т) {
            сообщения << т;
            тест::обработать_события();
        });
    }

    void новый_случай() {
        GUI::новый_случай();
        тест::записать_тарифы(тест::понедельник());
    }

    // Only the menu is left, the program goes on, no result window.
    void в_меню_после_сбоя(int номер, const QString& описание) {
        EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(номер, описание)});
        EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
        EXPECT_EQ(окно(окна::Итог::имя), nullptr);
        EXPECT_FALSE(закончена());
    }

    // From the menu to the report: the lines its box shows, an empty one after
    // the last line break.
    QStringList строки_отчета() {
        нажать(Меню::Отчет3);
        QStringList строки;
        auto* вывод = Отчет11::ВыводОтчета();
        for (qsizetype i = 0; i < вывод->строк(); ++i) строки << вывод->строка(i);
        return строки;
    }
};

// The lines the report makes of these records, and the empty one behind them.
QStringList строки_из(const std::vector<Тип_сеанс>& сеансы) {
    return отчет::текст_отчета(static_cast<int>(сеансы.size()), сеансы).split(QLatin1Char('\r'));
}

// --- the store ------------------------------------------------------------------

// A write that stops part way is undone: the file keeps its old bytes and its
// old length, whatever the record, and takes the same write once there is room.
TEST_F(Сбои, запись_прерванная_на_полпути_оставляет_файл_как_был) {
    const auto четвёртый =
        хранилище::закодировать(Тип_сеанс{"Понедельник", 17, 0, 19, 0, 2, 17.5, 35, 65});
    std::vector<Тип_тариф> новые_тарифы(70, Тип_тариф{1, 2, 3});
    struct Случай {
        const char* что;
        QString файл;
        Байты было;
        rlim_t предел;
        std::function<void()> записать;
        Байты стало;  // after the same write with room enough
    };
    const Случай случаи[] = {
        {"четвёртый сеанс: 20 байт из 56", "Result.dat", журнал_из_трёх(), 3 * 56 + 20,
         [] {
             хранилище::Файл_сеансов ф;
             ф.писать(4, Тип_сеанс{"Понедельник", 17, 0, 19, 0, 2, 17.5, 35, 65});
             ф.закрыть();
         },
         сложить({журнал_из_трёх(), байты(четвёртый)})},
        {"первый сеанс нового журнала: 20 байт из 56",
         "Result.dat",
         {},
         20,
         [] {
             хранилище::Файл_сеансов ф;
             ф.писать(1, Тип_сеанс{"Понедельник", 17, 0, 19, 0, 2, 17.5, 35, 65});
             ф.закрыть();
         },
         байты(четвёртый)},
        // Half a balance would be a wrong balance.
        {"остаток: 2 байта из 6", "Money.dat", тест::байты_денег(100, 3), 2,
         [] {
             хранилище::Файл_денег ф;
             ф.писать(1, {250, 3});
             ф.закрыть();
         },
         тест::байты_денег(250, 3)},
        {"70 тарифов поверх 70: 400 байт из 840", "Tariff.dat",
         тест::файл_тарифов(тест::разные_записи()), 400,
         [&новые_тарифы] {
             хранилище::Файл_тарифов ф;
             ф.писать_подряд(1, новые_тарифы);
             ф.закрыть();
         },
         тест::файл_тарифов(новые_тарифы)},
        {"70 тарифов поверх 10: 400 байт из 840", "Tariff.dat",
         тест::файл_тарифов(тест::разные_записи(10)), 400,
         [&новые_тарифы] {
             хранилище::Файл_тарифов ф;
             ф.писать_подряд(1, новые_тарифы);
             ф.закрыть();
         },
         тест::файл_тарифов(новые_тарифы)},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        QFile::remove("Tariff.dat");
        if (!с.было.empty()) тест::записать_файл(с.файл, с.было);
        int номер = 0;
        {
            Предел_файлов предел(с.предел);
            try {
                с.записать();
            } catch (const Сбой& сб) {
                номер = сб.номер();
            }
        }
        EXPECT_EQ(номер, сбой::Диск_заполнен);
        EXPECT_EQ(тест::байты_файла(с.файл), с.было);
        // The file is left closed and usable.
        с.записать();
        EXPECT_EQ(тест::байты_файла(с.файл), с.стало);
    }
}

// --- recording a session --------------------------------------------------------

// Result.dat refuses the new record: neither file changes, the counter stays, and
// once the fault is gone the session gets the number it would have had.
TEST_F(Сбои, журнал_не_принял_сеанс_и_ни_один_файл_не_изменился) {
    const Байты деньги = тест::байты_денег(100, 3);
    struct Случай {
        const char* что;
        std::function<std::unique_ptr<Предел_файлов>()> сломать;
        int номер;
        QString описание;
    };
    const Случай случаи[] = {
        {"Result.dat это папка",
         [] {
             EXPECT_TRUE(QFile::rename("Result.dat", "Result.keep"));
             EXPECT_TRUE(QDir().mkdir("Result.dat"));
             return std::unique_ptr<Предел_файлов>();
         },
         сбой::Ошибка_доступа_к_файлу, тест::не_обычный_файл("Result.dat")},
        {"диск заполнился на 20-м байте записи",
         [] { return std::make_unique<Предел_файлов>(3 * 56 + 20); }, сбой::Диск_заполнен,
         "Файл «Result.dat» не записан: диск заполнен"},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        тест::записать_файл("Money.dat", деньги);
        тест::записать_файл("Result.dat", журнал_из_трёх());
        к_вводу();
        заполнить({});
        {
            const auto предел = с.сломать();
            нажать(Ввод_данных::OK);
        }
        в_меню_после_сбоя(с.номер, с.описание);
        EXPECT_EQ(тест::байты_файла("Money.dat"), деньги);
        if (QFileInfo("Result.dat").isDir()) {
            ASSERT_TRUE(QDir().rmdir("Result.dat"));
            ASSERT_TRUE(QFile::rename("Result.keep", "Result.dat"));
        }
        EXPECT_EQ(тест::байты_файла("Result.dat"), журнал_из_трёх());

        учесть({});
        EXPECT_EQ(видимые(), QStringList{окна::Итог::имя});
        EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(65, 4));
        EXPECT_EQ(тест::байты_файла("Result.dat"),
                  сложить({журнал_из_трёх(), байты(хранилище::закодировать(Тип_сеанс{
                                                 "Понедельник", 17, 0, 19, 0, 2, 17.5, 35, 65}))}));
    }
}

// The new balance does not reach the disk (the replacement of Money.dat fails at
// its last step): the session is in the log behind a counter that was not raised,
// so it is not counted, and the next session goes into the same slot.
TEST_F(Сбои, остаток_не_записан_и_сеанс_остался_за_счётчиком) {
    новый_случай();
    {
        тест::Сбой_вызовов сбой("renameat", EIO);
        учесть({});
    }
    в_меню_после_сбоя(сбой::Ошибка_ввода_вывода,
                      "Файл «Money.dat» не записан: ошибка ввода-вывода устройства");
    EXPECT_EQ(тест::байты_файла("Money.dat"), Байты{});
    EXPECT_EQ(
        тест::байты_файла("Result.dat"),
        байты(хранилище::закодировать(Тип_сеанс{"Понедельник", 17, 0, 19, 0, 2, 17.5, 35, -35})));

    // The report does not list it.
    EXPECT_EQ(строки_отчета(), QStringList{""});
    нажать(Отчет11::Возврат);

    // The card value window shows the balance Money.dat holds, not the one lost.
    нажать(Меню::Кредит);
    EXPECT_EQ(текст(Ввод_кредита::Кредит2), "0");
    нажать(Ввод_кредита::нет);

    тест::записать_файл("Money.dat", тест::байты_денег(100, 0));
    сообщения.clear();
    учесть({"Понедельник", "8", "00", "9", "00"});
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(80, 1));
    EXPECT_EQ(тест::байты_файла("Result.dat"),
              байты(хранилище::закодировать(Тип_сеанс{"Понедельник", 8, 0, 9, 0, 1, 20, 20, 80})));
}

// A counter that no session of the program leaves behind: the session is not
// written at record 0 or below, both files stay as they were, and clearing the
// log is the way out.
TEST_F(Сбои, отрицательный_счётчик_не_даёт_записать_сеанс_до_очистки) {
    const Байты журнал(2 * 56, 0xAB);
    for (const std::int16_t счётчик : {std::int16_t{-1}, std::int16_t{-32768}}) {
        SCOPED_TRACE(счётчик);
        новый_случай();
        const Байты деньги = тест::байты_денег(100, счётчик);
        тест::записать_файл("Money.dat", деньги);
        тест::записать_файл("Result.dat", журнал);
        учесть({});
        в_меню_после_сбоя(сбой::Неверный_номер_записи, сбой::описание(сбой::Неверный_номер_записи));
        EXPECT_EQ(тест::байты_файла("Money.dat"), деньги);
        EXPECT_EQ(тест::байты_файла("Result.dat"), журнал);
        EXPECT_EQ(строки_отчета(), QStringList{""});
        нажать(Отчет11::Возврат);

        нажать(Меню::Удаление1);
        нажать(Вопрос_удаление::да2);
        сообщения.clear();
        учесть({});
        EXPECT_TRUE(сообщения.isEmpty());
        EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(65, 1));
        const Байты стало = тест::байты_файла("Result.dat");
        ASSERT_EQ(стало.size(), журнал.size());
        EXPECT_EQ(Байты(стало.begin(), стало.begin() + 56),
                  байты(хранилище::закодировать(
                      Тип_сеанс{"Понедельник", 17, 0, 19, 0, 2, 17.5, 35, 65})));
    }
}

// Money.dat of a length no write of the program leaves: record 1 is what its
// first six bytes give, missing bytes reading as zero, and the session writes
// the whole record back; bytes beyond it are nobody's and stay.
TEST_F(Сбои, money_dat_не_кратный_шести_читается_по_первой_записи) {
    const Байты остаток_100 = {0x00, 0x00, 0xC8, 0x42};
    struct Случай {
        const char* что;
        Байты было;
        Байты стало;
        std::size_t журнал;
    };
    const Случай случаи[] = {
        {"4 байта: только остаток", остаток_100, тест::байты_денег(65, 1), 56},
        {"8 байт: запись и два лишних", сложить({тест::байты_денег(100, 3), {0xEE, 0xEE}}),
         сложить({тест::байты_денег(65, 4), {0xEE, 0xEE}}), 4 * 56},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        тест::записать_файл("Money.dat", с.было);
        учесть({});
        EXPECT_TRUE(сообщения.isEmpty());
        EXPECT_EQ(видимые(), QStringList{окна::Итог::имя});
        EXPECT_EQ(текст(Итог::Осталось_денег), "65");
        EXPECT_EQ(тест::байты_файла("Money.dat"), с.стало);
        EXPECT_EQ(тест::байты_файла("Result.dat").size(), с.журнал);
    }
}

// A rate or a balance in the files that is no number is not carried into them:
// the session is an overflow (6), and neither file changes.
TEST_F(Сбои, не_число_в_тарифе_или_остатке_не_записывается) {
    const float нет_числа = std::numeric_limits<float>::quiet_NaN();
    const float бесконечность = std::numeric_limits<float>::infinity();
    struct Случай {
        const char* что;
        std::vector<Тип_тариф> тарифы;
        float остаток;
        // A calculation that fails leaves the entry for correction; a recording
        // that fails, the menu.
        QString окно;
    };
    const Случай случаи[] = {
        {"ставка с 18 до 24 не число",
         {{0, 8, 10}, {8, 18, 20}, {18, 24, нет_числа}},
         100,
         окна::Ввод_данных::имя},
        {"остаток не число", тест::понедельник(), нет_числа, окна::Меню::имя},
        {"остаток бесконечный", тест::понедельник(), -бесконечность, окна::Меню::имя},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        тест::записать_тарифы(с.тарифы);
        const Байты деньги = тест::байты_денег(с.остаток, 3);
        тест::записать_файл("Money.dat", деньги);
        учесть({});
        EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(сбой::Переполнение)});
        EXPECT_EQ(видимые(), QStringList{с.окно});
        EXPECT_EQ(тест::байты_файла("Money.dat"), деньги);
        EXPECT_EQ(тест::байты_файла("Result.dat"), Байты{});
    }
}

// --- the card value -------------------------------------------------------------

// The disk fills up two bytes into the new balance: the old balance stays whole.
TEST_F(Сбои, стоимость_карты_не_записывается_наполовину) {
    новый_случай();
    const Байты деньги = тест::байты_денег(37.5f, 5);
    тест::записать_файл("Money.dat", деньги);
    в_меню();
    нажать(Меню::Кредит);
    ввести(Ввод_кредита::Кредит2, "97,69");
    {
        Предел_файлов предел(2);
        нажать(Ввод_кредита::да);
    }
    EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(
                             сбой::Диск_заполнен, "Файл «Money.dat» не записан: диск заполнен")});
    EXPECT_EQ(видимые(), QStringList{окна::Ввод_кредита::имя});
    EXPECT_FALSE(закончена());
    EXPECT_EQ(тест::байты_файла("Money.dat"), деньги);
    EXPECT_EQ(Модуль1().Остаток_денег, 37.5f);
}

// --- the tariff editor ----------------------------------------------------------

// Tariff.dat refuses the save (a device in its place is no data file; a disk
// that fills up takes no new table): the editor stays open with what was typed, the
// file keeps the old table, and a second press saves once the fault is gone.
TEST_F(Сбои, тарифы_которые_не_записать_остаются_прежними_и_в_редакторе) {
    const Байты было = тест::файл_тарифов(тест::разные_записи());
    struct Случай {
        const char* что;
        bool на_устройство;  // Tariff.dat a link to /dev/full, else a file size limit
        int номер;
        QString описание;
    };
    for (const Случай& с :
         {Случай{"Tariff.dat ведёт на /dev/full", true, сбой::Ошибка_доступа_к_файлу,
                 тест::не_обычный_файл("Tariff.dat")},
          Случай{"диск заполнился на 400-м байте", false, сбой::Диск_заполнен,
                 "Файл «Tariff.dat» не записан: диск заполнен"}}) {
        SCOPED_TRACE(с.что);
        новый_случай();
        тест::записать_файл("Tariff.dat", было);
        в_меню();
        нажать(Меню::Тарифы1);
        ввести(окна::Тарифы::имя, "ПонТар1", "99");
        if (с.на_устройство) {
            ASSERT_TRUE(QFile::rename("Tariff.dat", "Tariff.keep"));
            ASSERT_TRUE(QFile::link("/dev/full", "Tariff.dat"));
            нажать(Тарифы::СохранТарифов);
            ASSERT_TRUE(QFile::remove("Tariff.dat"));
            ASSERT_TRUE(QFile::rename("Tariff.keep", "Tariff.dat"));
        } else {
            Предел_файлов предел(400);
            нажать(Тарифы::СохранТарифов);
        }
        EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(с.номер, с.описание)});
        EXPECT_EQ(видимые(), QStringList{окна::Тарифы::имя});
        EXPECT_FALSE(закончена());
        EXPECT_EQ(текст(окна::Тарифы::имя, "ПонТар1"), "99");
        EXPECT_EQ(тест::байты_файла("Tariff.dat"), было);

        сообщения.clear();
        нажать(Тарифы::СохранТарифов);
        EXPECT_TRUE(сообщения.isEmpty());
        EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
        const Байты стало = тест::байты_файла("Tariff.dat");
        ASSERT_EQ(стало.size(), 840u);
        EXPECT_EQ(тест::запись_тарифа(стало, 1).Ставка, 99);
        EXPECT_EQ(Байты(стало.begin() + 12, стало.end()), Байты(было.begin() + 12, было.end()));
    }
}

// --- the report -----------------------------------------------------------------

// Slots no version of the program writes, counted by the counter: the report
// opens and gives each slot its line, made of what lies inside its own 56 bytes
// (each slot decoded alone gives the same line), whatever the bytes say.
TEST_F(Сбои, журнал_с_чужими_слотами_открывается_в_отчёте_строкой_на_слот) {
    новый_случай();
    std::vector<Байты> слоты;
    // Tag 8 and a byte count of 65535: no day, and no number lies inside the slot.
    слоты.push_back(Байты{0x08, 0x00, 0xFF, 0xFF});
    слоты.back().resize(56, 0x42);
    // An unknown tag followed by a plausible Wednesday.
    слоты.push_back(байты(хранилище::закодировать(Тип_сеанс{"Среда", 9, 0, 11, 0, 2, 20, 40, 40})));
    слоты.back()[0] = 0x03;
    // A byte count of 13, one more than a day may take: the numbers follow it.
    слоты.push_back(Байты{0x08, 0x00, 0x0D, 0x00});
    слоты.back().resize(56, 0xC0);
    std::mt19937 случай(20260806);
    for (int i = 0; i < 29; ++i) {
        Байты с(56);
        for (auto& б : с) б = static_cast<std::uint8_t>(случай());
        // Half of them with the text tag, so that their day and numbers are read.
        if (i % 2 == 0) с[0] = 0x08, с[1] = 0x00, с[3] = 0x00, с[2] %= 16;
        слоты.push_back(с);
    }
    тест::записать_файл("Result.dat", сложить(слоты));
    тест::записать_файл("Money.dat", тест::байты_денег(0, static_cast<std::int16_t>(слоты.size())));

    std::vector<Тип_сеанс> каждый_отдельно;
    for (const Байты& с : слоты) каждый_отдельно.push_back(хранилище::раскодировать_сеанс(с));
    EXPECT_EQ(каждый_отдельно[0], Тип_сеанс{});
    EXPECT_EQ(каждый_отдельно[1], Тип_сеанс{});
    EXPECT_TRUE(каждый_отдельно[2].День.isEmpty());

    в_меню();
    const QStringList строки = строки_отчета();
    EXPECT_TRUE(сообщения.isEmpty()) << сообщения.join("\n").toStdString();
    EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
    EXPECT_EQ(строки, строки_из(каждый_отдельно));
    EXPECT_EQ(строки.size(), static_cast<qsizetype>(слоты.size()) + 1);
}

// The report has no handler of its own: Money.dat that cannot be opened ends the
// program after a message with the failure's number, and writes nothing.
TEST_F(Сбои, отчёт_без_money_dat_заканчивает_программу) {
    новый_случай();
    тест::записать_файл("Result.dat", журнал_из_трёх());
    ASSERT_TRUE(QDir().mkdir("Money.dat"));
    в_меню();
    нажать(Меню::Отчет3);
    ASSERT_EQ(сообщения.size(), 1);
    EXPECT_EQ(сообщения[0], сообщение_о_сбое(Сбой(сбой::Ошибка_доступа_к_файлу,
                                                  тест::не_обычный_файл("Money.dat"))));
    EXPECT_TRUE(закончена());
    EXPECT_TRUE(видимые().isEmpty());
    EXPECT_EQ(тест::байты_файла("Result.dat"), журнал_из_трёх());
}

}  // namespace
