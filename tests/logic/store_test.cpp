// The byte layouts of the three record types and the rules of the data files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "common/failure.h"
#include "data_support.h"
#include "faults_support.h"
#include "store/codec.h"
#include "store/files.h"

namespace {

using тест::Байты;

template <std::size_t N>
Байты байты(const std::array<std::uint8_t, N>& а) {
    return Байты(а.begin(), а.end());
}

Байты склеить(std::initializer_list<Байты> части) {
    Байты все;
    for (const Байты& ч : части) все.insert(все.end(), ч.begin(), ч.end());
    return все;
}

// The failure number a step throws, or 0 when it succeeds.
template <typename Шаг>
int номер_сбоя(Шаг&& шаг) {
    try {
        шаг();
        return 0;
    } catch (const Сбой& сбой) {
        return сбой.номер();
    }
}

Тип_сеанс сеанс(const char* день, float остаток = 70.0f) {
    Тип_сеанс з;
    з.День = QString::fromUtf8(день);
    з.Начало_час = 17;
    з.Начало_мин = 30;
    з.Конец_час = 19;
    з.Конец_мин = 0;
    з.Часов = 1.5;
    з.Тариф_ср = 20;
    з.Потрачено = 30;
    з.Остаток = остаток;
    return з;
}

// --- byte layouts ---------------------------------------------------------------

TEST(Раскладка, запись_сеанса_на_среду_байт_в_байт) {
    const Байты ожидаемые = {
        0x08, 0x00, 0x05, 0x00,                          // tag 8, five bytes of text
        0xD1, 0xF0, 0xE5, 0xE4, 0xE0,                    // "Среда" in code page 1251
        0x00, 0x00, 0x88, 0x41,                          // Начало_час 17
        0x00, 0x00, 0xF0, 0x41,                          // Начало_мин 30
        0x00, 0x00, 0x98, 0x41,                          // Конец_час 19
        0x00, 0x00, 0x00, 0x00,                          // Конец_мин 0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,  // Часов 1.5
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x34, 0x40,  // Тариф_ср 20
        0x00, 0x00, 0xF0, 0x41,                          // Потрачено 30
        0x00, 0x00, 0xDC, 0xC2,                          // Остаток -110
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,        // filler
    };
    ASSERT_EQ(ожидаемые.size(), 56u);
    const Тип_сеанс запись = сеанс("Среда", -110.0f);
    EXPECT_EQ(байты(хранилище::закодировать(запись)), ожидаемые);
    EXPECT_EQ(хранилище::раскодировать_сеанс(ожидаемые), запись);
}

TEST(Раскладка, поля_за_днём_сдвигаются_на_длину_имени) {
    const struct {
        const char* день;
        std::size_t длина;
    } случаи[] = {
        {"Понедельник", 11}, {"Вторник", 7}, {"Среда", 5},        {"Четверг", 7},
        {"Пятница", 7},      {"Суббота", 7}, {"Воскресенье", 11},
    };
    const std::array<std::uint8_t, 4> остаток = {0x00, 0x00, 0xDC, 0xC2};  // -110
    for (const auto& сл : случаи) {
        SCOPED_TRACE(сл.день);
        const Тип_сеанс запись = сеанс(сл.день, -110.0f);
        const auto слот = хранилище::закодировать(запись);
        EXPECT_EQ(слот[0], 8);
        EXPECT_EQ(слот[2], сл.длина);
        EXPECT_EQ(слот[3], 0);
        const std::size_t у_остатка = 40 + сл.длина;
        EXPECT_TRUE(std::equal(остаток.begin(), остаток.end(), слот.begin() + у_остатка));
        EXPECT_EQ(хранилище::раскодировать_сеанс(слот), запись);
    }
    // "Понедельник": Остаток at 51 and one filler byte; "Среда": Начало_час at 9, Остаток at 45.
    const auto среда = хранилище::закодировать(сеанс("Среда"));
    EXPECT_EQ(Байты(среда.begin(), среда.begin() + 9),
              (Байты{0x08, 0x00, 0x05, 0x00, 0xD1, 0xF0, 0xE5, 0xE4, 0xE0}));
    EXPECT_EQ(Байты(среда.begin() + 9, среда.begin() + 13), (Байты{0x00, 0x00, 0x88, 0x41}));
    const auto понедельник = хранилище::закодировать(сеанс("Понедельник", -110.0f));
    EXPECT_EQ(Байты(понедельник.begin() + 51, понедельник.end()),
              (Байты{0x00, 0x00, 0xDC, 0xC2, 0x00}));
    EXPECT_EQ(Байты(среда.begin() + 45, среда.begin() + 49), (Байты{0x00, 0x00, 0x8C, 0x42}));
}

TEST(Раскладка, деньги_и_тариф_по_полям_младшим_байтом_вперёд) {
    const Тип_деньги деньги{-110.0f, -2};
    const Байты байты_денег = {0x00, 0x00, 0xDC, 0xC2, 0xFE, 0xFF};
    EXPECT_EQ(байты(хранилище::закодировать(деньги)), байты_денег);
    EXPECT_EQ(хранилище::раскодировать_деньги(байты_денег), деньги);
    const Тип_деньги много{97.69f, 32767};
    EXPECT_EQ(хранилище::раскодировать_деньги(хранилище::закодировать(много)), много);

    const Тип_тариф тариф{8.0f, 18.0f, 7.5f};
    const Байты байты_тарифа = {0x00, 0x00, 0x00, 0x41, 0x00, 0x00,
                                0x90, 0x41, 0x00, 0x00, 0xF0, 0x40};
    EXPECT_EQ(байты(хранилище::закодировать(тариф)), байты_тарифа);
    EXPECT_EQ(хранилище::раскодировать_тариф(байты_тарифа), тариф);
}

TEST(Раскладка, день_в_кодовой_странице_1251) {
    EXPECT_EQ(хранилище::в_cp1251(QString::fromUtf8("Ёжик")), QByteArray("\xA8\xE6\xE8\xEA"));
    EXPECT_EQ(хранилище::в_cp1251(QString::fromUtf8("€")), QByteArray("\x88"));
    // What the code page lacks is stored as '?', one per character.
    EXPECT_EQ(хранилище::в_cp1251(QString::fromUtf8("日本")), QByteArray("??"));
    EXPECT_EQ(хранилище::в_cp1251(QString::fromUtf8("a😀b")), QByteArray("a?b"));
    const std::array<std::uint8_t, 3> слово = {0xC4, 0xE5, 0xED};
    EXPECT_EQ(хранилище::из_cp1251(слово), QString::fromUtf8("Ден"));
}

TEST(Раскладка, день_длиннее_двенадцати_байт_не_записывается) {
    EXPECT_NO_THROW(хранилище::закодировать(сеанс("Понедельник!")));  // 12 bytes fill the slot
    const auto полный = хранилище::закодировать(сеанс("Понедельник!"));
    EXPECT_EQ(хранилище::раскодировать_сеанс(полный), сеанс("Понедельник!"));
    EXPECT_EQ(номер_сбоя([] { хранилище::закодировать(сеанс("Понедельник!!")); }),
              сбой::Неверная_длина_записи);
    EXPECT_EQ(номер_сбоя([] { хранилище::закодировать(сеанс("Воскресенье, день")); }),
              сбой::Неверная_длина_записи);
}

// Slots no version of the program writes: an unknown tag, a byte count that does
// not fit. Each reads as an empty day with the numbers that lie wholly inside the
// slot; nothing is ever taken from beyond the slot, here poisoned with 0x42.
TEST(Раскладка, чужой_слот_читается_пустым_днём_и_тем_что_помещается) {
    // Four singles, 17, 30, 19 and 1, laid from offset `с` on, as far as the slot goes.
    auto слот = [](Байты голова, std::size_t с) {
        const Байты числа = {0x00, 0x00, 0x88, 0x41, 0x00, 0x00, 0xF0, 0x41,
                             0x00, 0x00, 0x98, 0x41, 0x00, 0x00, 0x80, 0x3F};
        голова.resize(56, 0x00);
        for (std::size_t i = 0; i < числа.size() && с + i < 56; ++i) голова[с + i] = числа[i];
        return голова;
    };
    // Tag 8 and 30 bytes of text: Часов would take bytes 50 to 57, of which six are here.
    Байты длина_30 = слот({0x08, 0x00, 0x1E, 0x00}, 34);
    std::fill(длина_30.begin() + 50, длина_30.end(), 0x11);

    const Тип_сеанс пустой{};
    Тип_сеанс четыре_числа;
    четыре_числа.Начало_час = 17;
    четыре_числа.Начало_мин = 30;
    четыре_числа.Конец_час = 19;
    четыре_числа.Конец_мин = 1;

    const struct {
        const char* что;
        Байты слот;
        Тип_сеанс итог;
    } случаи[] = {
        {"метка 0: числа с байта 2", слот({0x00, 0x00}, 2), четыре_числа},
        {"неизвестная метка", слот({0x03, 0x00, 0x05, 0x00, 0xD1, 0xF0, 0xE5, 0xE4, 0xE0}, 9),
         пустой},
        {"метка 0xFFFF", слот({0xFF, 0xFF, 0x05, 0x00}, 9), пустой},
        {"длина 65535", слот({0x08, 0x00, 0xFF, 0xFF}, 4), пустой},
        {"длина 52: числам нет места", слот({0x08, 0x00, 0x34, 0x00}, 56), пустой},
        // A number only partly inside the slot reads 0, as all after it.
        {"длина 30", длина_30, четыре_числа},
        {"длина 13", слот({0x08, 0x00, 0x0D, 0x00}, 17), четыре_числа},
        {"нули", слот({}, 56), пустой},
    };
    for (const auto& сл : случаи) {
        SCOPED_TRACE(сл.что);
        Байты с_ядом = сл.слот;
        с_ядом.resize(56 + 64, 0x42);
        const Тип_сеанс итог =
            хранилище::раскодировать_сеанс(std::span<const std::uint8_t>(с_ядом).first(56));
        EXPECT_EQ(итог, сл.итог);
    }
}

// A slot given short reads its missing bytes as zeros, even inside its day text.
TEST(Раскладка, короткий_слот_не_читает_дальше_себя) {
    Байты буфер = {0x08, 0x00, 0x05, 0x00, 0xD1, 0xF0};
    буфер.resize(56 + 64, 0xFF);  // 0xFF is 'я'
    const Тип_сеанс з =
        хранилище::раскодировать_сеанс(std::span<const std::uint8_t>(буфер).first(6));
    Тип_сеанс ожидаемая;
    ожидаемая.День = QString::fromUtf8("Ср") + QString(3, QChar(0));
    EXPECT_EQ(з, ожидаемая);

    const Байты деньги = {0x00, 0x00, 0xDC, 0xC2, 0x07, 0xFF};
    EXPECT_EQ(хранилище::раскодировать_деньги(std::span<const std::uint8_t>(деньги).first(5)),
              (Тип_деньги{-110.0f, 7}));
}

// --- data files -----------------------------------------------------------------

// Every test in an empty temporary working directory of its own.
class Файлы : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(папка_.isValid());
        прежняя_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(папка_.path()));
    }
    void TearDown() override { QDir::setCurrent(прежняя_); }

  private:
    QTemporaryDir папка_;
    QString прежняя_;
};

TEST_F(Файлы, открытие_создаёт_недостающий_файл_пустым) {
    {
        хранилище::Файл_денег ф;
        EXPECT_EQ(ф.читать(1), Тип_деньги{});
        ф.закрыть();
    }
    {
        хранилище::Файл_сеансов ф;
        ф.закрыть();
    }
    {
        хранилище::Файл_тарифов ф;
        ф.закрыть();
    }
    for (const char* имя : {"Money.dat", "Result.dat", "Tariff.dat"}) {
        EXPECT_TRUE(тест::файл_есть(имя)) << имя;
        EXPECT_TRUE(тест::байты_файла(имя).empty()) << имя;
    }
}

TEST_F(Файлы, три_сеанса_дают_168_байт_а_слот_за_концом_нулевой) {
    const Тип_сеанс сеансы[] = {сеанс("Понедельник", 90), сеанс("Среда", 60),
                                сеанс("Воскресенье", -0.5f)};
    {
        хранилище::Файл_сеансов ф;
        for (int n = 1; n <= 3; ++n) ф.писать(n, сеансы[n - 1]);
        ф.закрыть();
    }
    const Байты файл = тест::байты_файла("Result.dat");
    ASSERT_EQ(файл.size(), 168u);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Байты(файл.begin() + 56 * (n - 1), файл.begin() + 56 * n),
                  байты(хранилище::закодировать(сеансы[n - 1])));
    }

    хранилище::Файл_сеансов ф;
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(ф.читать(n), сеансы[n - 1]);
    EXPECT_EQ(ф.читать(5), Тип_сеанс{});
    EXPECT_EQ(ф.читать(4), Тип_сеанс{});
    ф.закрыть();
    EXPECT_EQ(тест::байты_файла("Result.dat"), файл);  // reading changes nothing
}

TEST_F(Файлы, запись_первого_слота_не_трогает_остальные) {
    const Байты старые = склеить({байты(хранилище::закодировать(сеанс("Вторник", 1))),
                                  байты(хранилище::закодировать(сеанс("Среда", 2))),
                                  байты(хранилище::закодировать(сеанс("Четверг", 3)))});
    тест::записать_файл("Result.dat", старые);
    {
        хранилище::Файл_сеансов ф;
        ф.писать(1, сеанс("Суббота", -4));
        ф.закрыть();
    }
    const Байты файл = тест::байты_файла("Result.dat");
    ASSERT_EQ(файл.size(), 168u);
    EXPECT_EQ(Байты(файл.begin(), файл.begin() + 56),
              байты(хранилище::закодировать(сеанс("Суббота", -4))));
    EXPECT_EQ(Байты(файл.begin() + 56, файл.end()), Байты(старые.begin() + 56, старые.end()));
}

TEST_F(Файлы, деньги_и_тарифы_на_своих_местах) {
    {
        хранилище::Файл_денег ф;
        ф.писать(1, {-109.99f, 3});
        ф.закрыть();
    }
    const Байты деньги = тест::байты_файла("Money.dat");
    EXPECT_EQ(деньги.size(), 6u);
    EXPECT_EQ(Байты(деньги.begin() + 4, деньги.end()), (Байты{0x03, 0x00}));

    {
        хранилище::Файл_тарифов ф;
        for (int r = 1; r <= 70; ++r) {
            ф.писать(r, {static_cast<float>(r), 24.0f, 0.5f});
        }
        ф.закрыть();
    }
    const Байты тарифы = тест::байты_файла("Tariff.dat");
    ASSERT_EQ(тарифы.size(), 840u);
    // Record 41, Friday's first interval, starts at byte 480.
    EXPECT_EQ(Байты(тарифы.begin() + 480, тарифы.begin() + 484), (Байты{0x00, 0x00, 0x24, 0x42}));
}

TEST_F(Файлы, неполный_слот_дочитывается_нулями) {
    // The balance and the low byte of the counter only.
    тест::записать_файл("Money.dat", {0x00, 0x00, 0xDC, 0xC2, 0x07});
    {
        хранилище::Файл_денег ф;
        EXPECT_EQ(ф.читать(1), (Тип_деньги{-110.0f, 7}));
        ф.закрыть();
    }
    EXPECT_EQ(тест::байты_файла("Money.dat").size(), 5u);

    // Ten tariff records read as a run of seventy: the rest are zeros.
    Байты десять;
    for (int r = 1; r <= 10; ++r) {
        const auto слот = хранилище::закодировать(Тип_тариф{8.0f, 18.0f, static_cast<float>(r)});
        десять.insert(десять.end(), слот.begin(), слот.end());
    }
    // and the first four bytes of record 11: its Начало only
    десять.insert(десять.end(), {0x00, 0x00, 0x00, 0x41});
    тест::записать_файл("Tariff.dat", десять);
    хранилище::Файл_тарифов ф;
    const std::vector<Тип_тариф> все = ф.читать_подряд(1, 70);
    ф.закрыть();
    ASSERT_EQ(все.size(), 70u);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(все[r - 1], (Тип_тариф{8.0f, 18.0f, static_cast<float>(r)}));
    EXPECT_EQ(все[10], (Тип_тариф{8.0f, 0.0f, 0.0f}));
    for (int r = 12; r <= 70; ++r) EXPECT_EQ(все[r - 1], Тип_тариф{}) << r;
}

TEST_F(Файлы, номер_записи_ниже_единицы_и_длинный_день_это_сбои) {
    хранилище::Файл_сеансов ф;
    for (const int n : {0, -1}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(номер_сбоя([&] { ф.читать(n); }), сбой::Неверный_номер_записи);
        EXPECT_EQ(номер_сбоя([&] { ф.писать(n, сеанс("Среда")); }), сбой::Неверный_номер_записи);
        EXPECT_EQ(номер_сбоя([&] { ф.читать_подряд(n, 3); }), сбой::Неверный_номер_записи);
    }
    EXPECT_EQ(номер_сбоя([&] { ф.писать(1, сеанс("Понедельник!!")); }),
              сбой::Неверная_длина_записи);
    EXPECT_TRUE(ф.читать_подряд(1, -5).empty());
    ф.закрыть();
    EXPECT_TRUE(тест::байты_файла("Result.dat").empty());
}

TEST_F(Файлы, второй_файл_при_открытом_первом_это_сбой_55) {
    {
        хранилище::Файл_денег деньги;
        EXPECT_EQ(номер_сбоя([] { хранилище::Файл_тарифов тарифы; }), сбой::Файл_уже_открыт);
        EXPECT_EQ(номер_сбоя([] { хранилище::Файл_денег ещё; }), сбой::Файл_уже_открыт);
        // The first stays usable.
        деньги.писать(1, {5.0f, 1});
        деньги.закрыть();
        // Once closed, another opens.
        хранилище::Файл_тарифов тарифы;
        тарифы.закрыть();
    }
    EXPECT_TRUE(тест::файл_есть("Tariff.dat"));
    EXPECT_TRUE(тест::байты_файла("Tariff.dat").empty());
    EXPECT_EQ(тест::байты_файла("Money.dat").size(), 6u);
    // A file left open by a failure is closed with its object.
    EXPECT_EQ(номер_сбоя([] {
                  хранилище::Файл_денег ф;
                  ф.читать(0);
              }),
              сбой::Неверный_номер_записи);
    EXPECT_EQ(номер_сбоя([] { хранилище::Файл_сеансов ф; }), 0);
}

TEST_F(Файлы, файл_на_месте_которого_папка_это_сбой_с_номером) {
    ASSERT_TRUE(QDir().mkdir("Money.dat"));
    const int номер = номер_сбоя([] { хранилище::Файл_денег ф; });
    EXPECT_EQ(номер, сбой::Ошибка_доступа_к_файлу);
    EXPECT_FALSE(сбой::описание(номер).isEmpty());
    // A failed opening leaves no file counted as open.
    EXPECT_EQ(номер_сбоя([] {
                  хранилище::Файл_тарифов ф;
                  ф.закрыть();
              }),
              0);
}

// A data file must be a regular file: a device or a pipe in its place is refused
// before anything is read or written, and opening does not wait for a pipe.
TEST_F(Файлы, не_обычный_файл_отвергается_до_чтения_и_записи) {
    ASSERT_EQ(::mkfifo("труба", 0600), 0);
    for (const char* куда : {"/dev/null", "/dev/full", "труба"}) {
        SCOPED_TRACE(куда);
        QFile::remove("Money.dat");
        ASSERT_TRUE(QFile::link(куда, "Money.dat"));
        EXPECT_EQ(номер_сбоя([] { хранилище::Файл_денег ф; }), сбой::Ошибка_доступа_к_файлу);
        EXPECT_TRUE(QFileInfo("Money.dat").isSymLink());
    }
    EXPECT_EQ(номер_сбоя([] {
                  хранилище::Файл_сеансов ф;
                  ф.закрыть();
              }),
              0);
}

// A disk that fills up while Money.dat is replaced: 61, the old bytes stay, and
// nothing is left beside them.
TEST_F(Файлы, запись_на_полный_диск_это_сбой_61_и_файл_прежний) {
    const Байты было = {1, 2, 3, 4, 5, 6};
    тест::записать_файл("Money.dat", было);
    {
        тест::Предел_файлов предел(3);
        EXPECT_EQ(номер_сбоя([] {
                      хранилище::Файл_денег ф;
                      ф.писать(1, {10.29f, 1});
                      ф.закрыть();
                  }),
                  сбой::Диск_заполнен);
    }
    EXPECT_EQ(тест::байты_файла("Money.dat"), было);
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"Money.dat"});
}

// A data file that is a symbolic link stays one: the new contents replace the
// file it points to, beside that file, and whatever lies past the record stays.
TEST_F(Файлы, ссылка_остаётся_ссылкой_и_заменяется_её_файл) {
    ASSERT_TRUE(QDir().mkdir("данные"));
    тест::записать_файл("данные/деньги", {0, 0, 0xC8, 0x42, 3, 0, 0xAA});
    ASSERT_TRUE(QFile::link("данные/деньги", "Money.dat"));
    {
        хранилище::Файл_денег ф;
        EXPECT_EQ(ф.читать(1), (Тип_деньги{100, 3}));
        ф.писать(1, {250, 3});
        ф.закрыть();
    }
    EXPECT_TRUE(QFileInfo("Money.dat").isSymLink());
    EXPECT_EQ(тест::байты_файла("данные/деньги"), (Байты{0, 0, 0x7A, 0x43, 3, 0, 0xAA}));
    EXPECT_EQ(QDir("данные").entryList(QDir::Files | QDir::Hidden), QStringList{"деньги"});
}

// A file made by a first read, and a file replaced, are synced into their folder,
// so that a power cut soon after does not lose them.
TEST_F(Файлы, новый_и_заменённый_файл_синхронизируются_в_папку) {
    const auto папка_синхронизирована = [](const std::vector<std::string>& вызовы) {
        // The folder is opened and synced after the file's own calls.
        const auto последний_open = std::find(вызовы.rbegin(), вызовы.rend(), "openat");
        return последний_open != вызовы.rend() &&
               std::find(вызовы.rbegin(), последний_open, "fsync") != последний_open;
    };
    {
        тест::Сбой_вызовов счёт;
        хранилище::Файл_денег ф;
        ф.закрыть();
        EXPECT_TRUE(папка_синхронизирована(счёт.вызовы()));
    }
    {
        тест::Сбой_вызовов счёт;
        хранилище::Файл_денег ф;
        ф.закрыть();
        EXPECT_FALSE(папка_синхронизирована(счёт.вызовы())) << "ничего не создано";
    }
    {
        тест::Сбой_вызовов счёт;
        хранилище::Файл_денег ф;
        ф.писать(1, {1, 1});
        ф.закрыть();
        EXPECT_TRUE(папка_синхронизирована(счёт.вызовы()));
        EXPECT_EQ(счёт.вызовы().back(), "close");
    }
}

// What was written is not on the disk before закрыть(): a file given up after a
// failure keeps its old contents.
TEST_F(Файлы, брошенная_замена_не_меняет_файл) {
    тест::записать_файл("Tariff.dat", Байты(24, 7));
    {
        хранилище::Файл_тарифов ф;
        ф.писать(1, {1, 2, 3});
        EXPECT_EQ(ф.читать(1), (Тип_тариф{1, 2, 3}));
    }
    EXPECT_EQ(тест::байты_файла("Tariff.dat"), Байты(24, 7));
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"Tariff.dat"});
}

}  // namespace
