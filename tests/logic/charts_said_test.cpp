// The charts' figures as a screen reader hears them: every balance as the
// windows show it, in both number formats; the counts of sessions in correct
// Russian; no more hours than the balance pays for; no card-value step the user
// did not make, at every magnitude a balance can have.

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "data_support.h"
#include "report/charts.h"
#include "session/record.h"
#include "tariffs/week.h"

namespace {

Тип_сеанс сеанс(float потрачено, float остаток) {
    return {QStringLiteral("Понедельник"), 10, 0, 10, 1, 0.02, 24, потрачено, остаток};
}

// Tariff.dat with one rate all Monday and another on Tuesday.
std::vector<Тип_тариф> две_ставки(float дешёвая, float дорогая) {
    std::vector<Тип_тариф> з(тарифы::записей);
    з[static_cast<std::size_t>(тарифы::номер_записи(1, 1) - 1)] = {0, 24, дешёвая};
    з[static_cast<std::size_t>(тарифы::номер_записи(2, 1) - 1)] = {0, 24, дорогая};
    return з;
}

TEST(Сказанные_числа, остаток_и_часы_на_него_такие_как_их_показывают_окна_в_обоих_форматах) {
    struct Случай {
        float остаток;
        const char* рус;  // the balance as the card window shows it
        const char* си;
        const char* часов_рус;  // at 0,07 and at 24 roubles an hour, cut
        const char* часов_си;
    };
    const Случай случаи[] = {
        {94.65f, "94,65", "94.65", "1352,14 ч по самому дешёвому тарифу, 3,94 ч",
         "1352.14 ч по самому дешёвому тарифу, 3.94 ч"},
        {397.4f, "397,4", "397.4", "5677,14 ч по самому дешёвому тарифу, 16,55 ч",
         "5677.14 ч по самому дешёвому тарифу, 16.55 ч"},
        {-12.3f, "-12,3", "-12.3", nullptr, nullptr},
        // A card value with a third decimal buys what it pays for, not 536,57 hours.
        {37.555f, "37,555", "37.555", "536,5 ч по самому дешёвому тарифу, 1,56 ч",
         "536.5 ч по самому дешёвому тарифу, 1.56 ч"},
        {983.377f, "983,377", "983.377", "14048,24 ч по самому дешёвому тарифу, 40,97 ч",
         "14048.24 ч по самому дешёвому тарифу, 40.97 ч"},
        {120000, "120000", "120000", "1714285,71 ч по самому дешёвому тарифу, 5000 ч",
         "1714285.71 ч по самому дешёвому тарифу, 5000 ч"},
        {1500000, "1500000", "1500000", "21428571,42 ч по самому дешёвому тарифу, 62500 ч",
         "21428571.42 ч по самому дешёвому тарифу, 62500 ч"},
    };
    const тарифы::Неделя неделя = тарифы::неделя_тарифов(две_ставки(0.07f, 24));
    for (const bool русская : {true, false}) {
        тест::Локаль локаль(русская ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c());
        for (const Случай& с : случаи) {
            const QString остаток = QString::fromUtf8(русская ? с.рус : с.си);
            SCOPED_TRACE(остаток.toStdString());
            // Two sessions, the card's value entered again after the last one.
            const std::vector<Тип_сеанс> сеансы = {сеанс(0.48f, с.остаток), сеанс(0.48f, 5)};
            const auto ход = диаграммы::ход_остатка(2, сеансы, с.остаток);
            const QString описание = диаграммы::описание_остатка(2, ход);
            EXPECT_TRUE(описание.contains(QStringLiteral("Остаток сейчас %1 руб.").arg(остаток)))
                << описание.toStdString();
            const QString край = с.остаток > 5 ? QStringLiteral("Наибольший остаток %1 руб. после")
                                               : QStringLiteral("наименьший %1 руб. после");
            EXPECT_TRUE(описание.contains(край.arg(остаток))) << описание.toStdString();

            const QString часов = тарифы::текст_часов_на_остаток(с.остаток, неделя);
            if (с.часов_рус) {
                EXPECT_EQ(часов,
                          QStringLiteral("На остаток %1 руб.: %2 по самому дорогому")
                              .arg(остаток, QString::fromUtf8(русская ? с.часов_рус : с.часов_си)));
            } else {
                EXPECT_EQ(часов, "На остаток часов нет: карта израсходована");
            }
        }
    }
}

TEST(Сказанные_числа, частное_до_сотых_срезано_с_десятичного_значения) {
    struct Случай {
        float делимое;
        double делитель;
        double частное;
    };
    const Случай случаи[] = {
        {37.555f, 0.07, 536.5},
        {100.1f, 1, 100.1},
        {122.1f, 12.21, 10},
        {0.01f, 0.03, 0.33},
        {9999999, 0.01, 999999900},
        {1e-7f, 0.01, 0},
        {3e30f, 1, 3e30},
        {0, 1, 0},
        {-5, 1, 0},
        {5, 0, 0},
        {5, 0.004, 0},
        {1.5e6f, 0.07, 21428571.42},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.делимое);
        EXPECT_DOUBLE_EQ(числа::частное_до_сотых(с.делимое, с.делитель), с.частное);
    }
}

TEST(Сказанные_числа, средний_расход_по_последним_сеансам_в_дательном_падеже) {
    struct Случай {
        int сеансов;
        const char* по;
    };
    const Случай случаи[] = {
        {1, "(по последнему сеансу)"},
        {2, "(по последним 2 сеансам)"},
        {3, "(по последним 3 сеансам)"},
        {5, "(по последним 5 сеансам)"},
        {11, "(по последним 11 сеансам)"},
        {20, "(по последним 20 сеансам)"},
        // The forecast takes the last 20 at most.
        {25, "(по последним 20 сеансам)"},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.сеансов);
        std::vector<Тип_сеанс> сеансы;
        float остаток = 1000;
        for (int n = 1; n <= с.сеансов; ++n) {
            остаток -= 10;
            сеансы.push_back(сеанс(10, остаток));
        }
        const QString описание = диаграммы::описание_остатка(
            с.сеансов, диаграммы::ход_остатка(с.сеансов, сеансы, остаток));
        EXPECT_TRUE(описание.contains(QString::fromUtf8(с.по))) << описание.toStdString();
        EXPECT_TRUE(описание.contains(QStringLiteral("Сеансов в журнале: %1.").arg(с.сеансов)));
    }
    const std::pair<long long, const char*> дательный[] = {
        {1, "1 сеансу"},      {2, "2 сеансам"},  {4, "4 сеансам"},   {5, "5 сеансам"},
        {11, "11 сеансам"},   {21, "21 сеансу"}, {22, "22 сеансам"}, {101, "101 сеансу"},
        {111, "111 сеансам"}, {0, "0 сеансам"},
    };
    for (const auto& [число, текст] : дательный) {
        EXPECT_EQ(диаграммы::сеансам_словами(число), QString::fromUtf8(текст));
    }
}

TEST(Сказанные_числа, ступень_остатка_только_где_вводили_стоимость_карты_при_любой_величине) {
    const float карты[] = {94.65f,  397.4f,  -12.3f,   37.555f, 983.377f, 120000,
                           1500000, 9999999, 16777216, 1e8f,    3e10f,    -1500000};
    const float расходы[] = {0.4f, 0.48f, 24, 209.99f};
    for (const float карта : карты) {
        for (const float расход : расходы) {
            SCOPED_TRACE(testing::Message() << карта << " руб., сеансы по " << расход);
            // Three sessions recorded as the program records them, then a fourth
            // after the card was given a new value far from the balance.
            std::vector<Тип_сеанс> сеансы;
            float остаток = карта;
            for (int n = 1; n <= 3; ++n) {
                остаток = сеанс::остаток_после(остаток, расход);
                сеансы.push_back(сеанс(расход, остаток));
            }
            const auto без_ступеней = диаграммы::ход_остатка(3, сеансы, остаток);
            ASSERT_EQ(без_ступеней.точки.size(), 4u);
            for (int n = 1; n <= 3; ++n) {
                EXPECT_EQ(без_ступеней.точки[static_cast<std::size_t>(n - 1)].x, n);
            }

            const float новая = std::fabs(карта) * 2 + 1000;
            остаток = сеанс::остаток_после(новая, расход);
            сеансы.push_back(сеанс(расход, остаток));
            const auto со_ступенью = диаграммы::ход_остатка(4, сеансы, остаток);
            ASSERT_EQ(со_ступенью.точки.size(), 6u);
            EXPECT_EQ(со_ступенью.точки[3].x, 3);
            // The step is the value entered, as near as the stored figures tell it:
            // to a kopeck and the last of a single's seven digits.
            const double единица = std::pow(10.0, std::floor(std::log10(новая)) - 6);
            EXPECT_NEAR(со_ступенью.точки[3].y, новая, 0.011 + единица);
        }
    }
}

}  // namespace
