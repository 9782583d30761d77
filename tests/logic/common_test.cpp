// Numbers as the user reads and types them, the two-decimal rounding, the cut of the
// balance, the day table and the common error message.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "common/days.h"
#include "common/error_message.h"
#include "common/failure.h"
#include "common/numbers.h"
#include "data_support.h"

namespace {

const QLocale русская(QLocale::Russian, QLocale::Russia);

std::string с(const QString& т) {
    return т.toStdString();
}

// The failure number a conversion throws, or 0 when it succeeds.
int номер_сбоя(const QString& текст) {
    try {
        (void)числа::в_single(текст);
        return 0;
    } catch (const Сбой& сбой) {
        return сбой.номер();
    }
}

std::uint32_t биты(float x) {
    return std::bit_cast<std::uint32_t>(x);
}
std::uint64_t биты(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// --- number to text -----------------------------------------------------------

struct Показ {
    float значение;
    const char* по_русски;
    const char* в_C;
};

TEST(Числа, single_показывается_коротко_в_формате_пользователя) {
    const Показ случаи[] = {
        {2.5f, "2,5", "2.5"},
        {0.75f, "0,75", "0.75"},
        {20.0f, "20", "20"},
        {-110.0f, "-110", "-110"},
        {0.33f, "0,33", "0.33"},
        {19.39f, "19,39", "19.39"},
        {17.5f, "17,5", "17.5"},
        {-0.5f, "-0,5", "-0.5"},
        {0.0f, "0", "0"},
        {-0.0f, "0", "0"},
        {1234567.0f, "1234567", "1234567"},
        {1.0f / 3.0f, "0,3333333", "0.3333333"},
        // Seven significant digits, positional up to below 1e15 and down to 1e-5.
        {16777216.0f, "16777220", "16777220"},
        {123456789.0f, "123456800", "123456800"},
        {1e14f, "100000000000000", "100000000000000"},
        {1e15f, "1E+15", "1E+15"},
        {1.5e20f, "1,5E+20", "1.5E+20"},
        {1e-5f, "0,00001", "0.00001"},
        {1.234567e-5f, "0,00001234567", "0.00001234567"},
        {1e-6f, "1E-06", "1E-06"},
        {-2.5e-7f, "-2,5E-07", "-2.5E-07"},
        {FLT_MAX, "3,402823E+38", "3.402823E+38"},
        {FLT_MIN, "1,175494E-38", "1.175494E-38"},
        {std::numeric_limits<float>::denorm_min(), "1,401298E-45", "1.401298E-45"},
    };
    for (const Показ& сл : случаи) {
        SCOPED_TRACE(сл.в_C);
        {
            тест::Локаль л(русская);
            EXPECT_EQ(с(числа::текст(сл.значение)), сл.по_русски);
        }
        {
            тест::Локаль л(QLocale::c());
            EXPECT_EQ(с(числа::текст(сл.значение)), сл.в_C);
        }
    }
}

TEST(Числа, double_показывается_до_пятнадцати_значащих_цифр) {
    тест::Локаль л(русская);
    const struct {
        double значение;
        const char* текст;
    } случаи[] = {
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {19.39 * 10.83, "209,9937"},
        {10.0 / 60.0, "0,166666666666667"},
        {123456789.123456789, "123456789,123457"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {-110.0, "-110"},
        {-0.0, "0"},
        // A double keeps digits a single would lose.
        {static_cast<double>(0.33f), "0,330000013113022"},
    };
    for (const auto& сл : случаи) {
        SCOPED_TRACE(сл.текст);
        EXPECT_EQ(с(числа::текст(сл.значение)), сл.текст);
    }
}

// The text of a finite single converts back under the same settings, to the single
// nearest the decimal shown, and that single shows the same text again. Seven digits
// do not single out every single (FLT_MAX shows as 3,402823E+38), but every value
// that has a text of seven digits comes back exactly.
TEST(Числа, текст_любого_single_читается_обратно) {
    const float точные[] = {
        0.0f,   2.5f,         0.75f,         0.33f,
        19.39f, -110.0f,      209.99f,       1234567.0f,
        0.1f,   -0.01f,       1.5e20f,       1e-6f,
        1e-5f,  3.402823e38f, 1.175494e-38f, std::numeric_limits<float>::denorm_min(),
        1e-40f, -3e-42f,
    };
    const float неточные[] = {FLT_MAX, FLT_MIN, -FLT_MAX, 16777217.0f, 1.0f / 3.0f};
    for (const QLocale& локаль : {русская, QLocale::c()}) {
        тест::Локаль л(локаль);
        for (const float x : точные) {
            SCOPED_TRACE(с(числа::текст(x)));
            EXPECT_EQ(биты(числа::в_single(числа::текст(x))), биты(x == 0 ? 0.0f : x));
        }
        for (const float x : неточные) {
            const QString т = числа::текст(x);
            SCOPED_TRACE(с(т));
            const float назад = числа::в_single(т);
            EXPECT_EQ(с(числа::текст(назад)), с(т));
            EXPECT_LE(std::fabs(назад - x), std::fabs(x) * 1e-6f);
        }

        // Singles of every magnitude, denormals included, picked by their bits.
        std::mt19937 случай(20240601);
        for (int i = 0; i < 20000; ++i) {
            const float x = std::bit_cast<float>(static_cast<std::uint32_t>(случай()));
            if (!std::isfinite(x)) continue;
            const QString т = числа::текст(x);
            float назад = 0;
            ASSERT_NO_THROW(назад = числа::в_single(т)) << с(т);
            ASSERT_EQ(с(числа::текст(назад)), с(т)) << std::hexfloat << x;
        }
    }
}

// Qt sets the C library's locale from the user's settings at start; the numbers
// must not follow it. Runs only where a locale with a decimal comma is installed.
TEST(Числа, не_зависят_от_локали_библиотеки_C) {
    const std::string прежняя = std::setlocale(LC_NUMERIC, nullptr);
    const char* с_запятой = nullptr;
    for (const char* имя : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, имя) && std::localeconv()->decimal_point[0] == ',') {
            с_запятой = имя;
            break;
        }
    }
    if (!с_запятой) {
        std::setlocale(LC_NUMERIC, прежняя.c_str());
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    тест::Локаль л(русская);
    const QString половина = числа::текст(2.5f);
    const float округлено = числа::округлить2(2.675f);
    const float срезано = числа::срезать_до_сотых(10.29f);
    const QString доля = числа::текст(1.0 / 3.0);
    std::setlocale(LC_NUMERIC, прежняя.c_str());
    EXPECT_EQ(с(половина), "2,5");
    EXPECT_EQ(с(доля), "0,333333333333333");
    EXPECT_EQ(округлено, 2.68f);
    EXPECT_EQ(срезано, 10.29f);
}

// --- text to number -----------------------------------------------------------

struct Ввод {
    const char* текст;
    float значение;  // when номер is 0
    int номер;       // the failure, 0 for none
};

void проверить_ввод(const Ввод& в) {
    SCOPED_TRACE(std::string("\"") + в.текст + "\"");
    const QString т = QString::fromUtf8(в.текст);
    EXPECT_EQ(номер_сбоя(т), в.номер);
    if (в.номер == 0) {
        EXPECT_EQ(числа::в_single(т), в.значение);
    }
}

TEST(Числа, текст_в_single_по_русским_правилам) {
    тест::Локаль л(русская);
    const Ввод случаи[] = {
        {"37,5", 37.5f, 0},
        {"  37,5  ", 37.5f, 0},
        {"\t17\t", 17.0f, 0},
        {"-2,25", -2.25f, 0},
        {"0,33", 0.33f, 0},
        {"150", 150.0f, 0},
        {"1,5E+20", 1.5e20f, 0},
        {"3,4028235E+38", FLT_MAX, 0},
        // Under Russian settings a point is no decimal separator.
        {"37.5", 0, сбой::Несоответствие_типа},
        {"", 0, сбой::Несоответствие_типа},
        {"   ", 0, сбой::Несоответствие_типа},
        {"abc", 0, сбой::Несоответствие_типа},
        {"12 руб", 0, сбой::Несоответствие_типа},
        {"1 2", 0, сбой::Несоответствие_типа},
        {"inf", 0, сбой::Несоответствие_типа},
        {"nan", 0, сбой::Несоответствие_типа},
        // Digit grouping is refused in both directions.
        {"1\u00a0234", 0, сбой::Несоответствие_типа},
        {"1e39", 0, сбой::Переполнение},
        {"-1e39", 0, сбой::Переполнение},
        {"3,5E+38", 0, сбой::Переполнение},
        {"1e400", 0, сбой::Переполнение},
    };
    for (const Ввод& в : случаи) проверить_ввод(в);
}

TEST(Числа, текст_в_single_по_правилам_C) {
    тест::Локаль л(QLocale::c());
    const Ввод случаи[] = {
        {"37.5", 37.5f, 0},
        {" 37.5 ", 37.5f, 0},
        {"-0.75", -0.75f, 0},
        {"37,5", 0, сбой::Несоответствие_типа},
        {"1,234", 0, сбой::Несоответствие_типа},
        {"", 0, сбой::Несоответствие_типа},
        {"x", 0, сбой::Несоответствие_типа},
        {"1e39", 0, сбой::Переполнение},
        {"1e400", 0, сбой::Переполнение},
    };
    for (const Ввод& в : случаи) проверить_ввод(в);
}

// --- rounding and the balance cut -----------------------------------------------

TEST(Числа, single_округляется_до_сотых_от_нуля_по_семи_цифрам) {
    const struct {
        float значение, итог;
    } случаи[] = {
        {2.675f, 2.68f},  // the single is 2.67499995…, its seven digits a half
        {-2.675f, -2.68f}, {0.125f, 0.13f},      {0.285f, 0.29f},  {1.005f, 1.01f},
        {0.005f, 0.01f},   {-0.005f, -0.01f},    {0.0049f, 0.0f},  {0.995f, 1.0f},
        {99.995f, 100.0f}, {209.9937f, 209.99f}, {19.39f, 19.39f}, {0.33333334f, 0.33f},
        {20.0f, 20.0f},
    };
    for (const auto& сл : случаи) {
        SCOPED_TRACE(сл.значение);
        EXPECT_EQ(биты(числа::округлить2(сл.значение)), биты(сл.итог));
    }
    // A negative value that rounds to nothing is plain zero, not minus zero.
    EXPECT_EQ(биты(числа::округлить2(-0.004f)), биты(0.0f));
}

TEST(Числа, double_округляется_до_сотых_от_нуля_по_пятнадцати_цифрам) {
    const struct {
        double значение, итог;
    } случаи[] = {
        {10.0 / 60.0, 0.17},  // ten minutes
        {20.0 / 60.0, 0.33},
        {19.39 * 10.83, 209.99},
        {2.675, 2.68},  // 2.67499999999999982…: a
                        // half at fifteen digits
        {-2.675, -2.68},
        {1.005, 1.01},
        {0.125, 0.13},
        {209.95 / 10.83, 19.39},
        {1.0 / 3.0, 0.33},
        {2.674999999, 2.67},
        {-0.004, 0.0},
        {1e20 + 0.5, 1e20},
    };
    for (const auto& сл : случаи) {
        SCOPED_TRACE(сл.значение);
        EXPECT_EQ(биты(числа::округлить2(сл.значение)), биты(сл.итог));
    }
    // The rounded value of the largest double leaves the type.
    try {
        (void)числа::округлить2(DBL_MAX);
        ADD_FAILURE() << "no overflow";
    } catch (const Сбой& сбой) {
        EXPECT_EQ(сбой.номер(), сбой::Переполнение);
    }
}

TEST(Числа, остаток_срезается_до_сотых_вниз_по_десятичному_значению) {
    const struct {
        float значение, итог;
    } случаи[] = {
        {10.29f - 0.00f, 10.29f},  // the single is 10.28999996…
        {100.00f - 209.99f, -109.99f},
        {100.00f - 2.31f, 97.69f},
        {0.0f - 2.31f, -2.31f},
        {37.555f, 37.55f},
        {37.559f, 37.55f},
        {-37.555f, -37.56f},
        {-0.005f, -0.01f},
        {0.009f, 0.0f},
        {150.0f, 150.0f},
        {0.0f, 0.0f},
    };
    for (const auto& сл : случаи) {
        SCOPED_TRACE(сл.значение);
        EXPECT_EQ(биты(числа::срезать_до_сотых(сл.значение)), биты(сл.итог));
    }
}

TEST(Числа, сумма_с_остатком_точна_по_десятичным_значениям_и_срезается_до_сотых) {
    const struct {
        float а, б, итог;
    } случаи[] = {
        {97.69f, 2.31f, 100.0f},      // the singles' own sum is 99.99999…
        {-109.99f, 209.99f, 100.0f},  // back across zero
        {10.28f, 0.01f, 10.29f},
        {-26.25f, 26.25f, 0.0f},
        {0.005f, 0.005f, 0.01f},  // their thousandths make a hundredth
        {150.555f, 2.31f, 152.86f},
        {-0.005f, 0.0f, -0.01f},
        {-3.0f, 1.004f, -2.0f},
        {16777216.0f, 0.01f, 16777220.0f},  // seven digits: the single stands for 16777220
        {0.0f, 0.0f, 0.0f},
    };
    for (const auto& сл : случаи) {
        SCOPED_TRACE(testing::Message() << сл.а << " + " << сл.б);
        EXPECT_EQ(биты(числа::сумма_до_сотых(сл.а, сл.б)), биты(сл.итог));
    }
    try {
        (void)числа::сумма_до_сотых(3e38f, 3e38f);
        ADD_FAILURE() << "no overflow";
    } catch (const Сбой& сбой) {
        EXPECT_EQ(сбой.номер(), сбой::Переполнение);
    }
}

// --- days -----------------------------------------------------------------------

TEST(Дни, номер_дня_только_по_точному_имени_и_база_дня) {
    const char* имена[] = {"Понедельник", "Вторник", "Среда",      "Четверг",
                           "Пятница",     "Суббота", "Воскресенье"};
    for (int д = 1; д <= 7; ++д) {
        EXPECT_EQ(дни::номер_дня(QString::fromUtf8(имена[д - 1])), д);
        EXPECT_EQ(с(дни::названия()[д - 1]), имена[д - 1]);
        EXPECT_EQ(дни::база_дня(д), 10 * д - 9);
    }
    for (const char* чужое : {"среда", "Среда ", " Среда", "СРЕДА", "", "Sunday"}) {
        EXPECT_FALSE(дни::номер_дня(QString::fromUtf8(чужое)).has_value()) << чужое;
    }
}

// --- the common error message ---------------------------------------------------

TEST(Сообщение, общее_сообщение_об_ошибке_слово_в_слово) {
    const Сбой несоответствие(13, QString::fromUtf8("Несоответствие типа"));
    EXPECT_EQ(общее_сообщение_об_ошибке(несоответствие),
              тест::общее_сообщение(13, QString::fromUtf8("Несоответствие типа")));

    // The description of a failure made from its number alone is its own text.
    const Сбой переполнение(сбой::Переполнение);
    EXPECT_EQ(переполнение.описание(), "Переполнение");
    EXPECT_EQ(общее_сообщение_об_ошибке(переполнение), тест::общее_сообщение(6, "Переполнение"));
}

}  // namespace
