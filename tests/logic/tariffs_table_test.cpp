// The tariff table without a window: the names that tie boxes to records, and
// the texts that go into the boxes and come back out of them.

#include <gtest/gtest.h>

#include <QLocale>
#include <QSet>
#include <cfloat>
#include <map>

#include "common/failure.h"
#include "common/numbers.h"
#include "data_support.h"
#include "tariffs/table.h"

namespace {

using тарифы::Режим;
using тарифы::Столбец;

TEST(Таблица_тарифов, имя_поля_ведёт_к_своей_записи) {
    struct Случай {
        int день;
        Столбец столбец;
        int ряд;
        const char* имя;
        int запись;
    };
    const Случай случаи[] = {
        {1, Столбец::Нач, 1, "ПонНач1", 1},  {2, Столбец::Тар, 10, "ВтТар10", 20},
        {3, Столбец::Тар, 4, "СрТар4", 24},  {4, Столбец::Кон, 1, "ЧетКон1", 31},
        {5, Столбец::Нач, 1, "ПятНач1", 41}, {6, Столбец::Кон, 10, "СубКон10", 60},
        {7, Столбец::Кон, 3, "ВосКон3", 63},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.имя);
        EXPECT_EQ(тарифы::имя_поля(с.день, с.столбец, с.ряд), QString::fromUtf8(с.имя));
        EXPECT_EQ(тарифы::номер_записи(с.день, с.ряд), с.запись);
        const auto поля = тарифы::поля_записи(с.запись, Режим::По_дням);
        EXPECT_EQ(поля[static_cast<std::size_t>(с.столбец)], QString::fromUtf8(с.имя));
    }
}

TEST(Таблица_тарифов, каждое_поле_заполняется_ровно_один_раз) {
    std::map<QString, int> сколько_раз;
    for (const auto& [имя, текст] : тарифы::тексты_полей({})) {
        ++сколько_раз[имя];
        EXPECT_EQ(текст, "0") << имя.toStdString();
    }
    EXPECT_EQ(сколько_раз.size(), 210u);
    for (const auto& [имя, раз] : сколько_раз) EXPECT_EQ(раз, 1) << имя.toStdString();
}

// Tuesday to Friday are never asked for in the weekday mode, so whatever they
// hold cannot fail the save or reach the file.
TEST(Таблица_тарифов, будни_берут_понедельник_и_не_читают_вторник_по_пятницу) {
    QSet<QString> прочитанные;
    const auto текст = [&](const QString& имя) {
        прочитанные << имя;
        // Each box of Monday, Saturday and Sunday holds a number of its own.
        return QString::number(qHash(имя) % 1000);
    };
    const auto записи = тарифы::записи_из_полей(Режим::Будни, текст);
    ASSERT_EQ(записи.size(), 70u);
    for (const QString& имя : прочитанные) {
        for (int день = 2; день <= 5; ++день) {
            EXPECT_FALSE(имя.startsWith(тарифы::префикс(день))) << имя.toStdString();
        }
    }
    EXPECT_EQ(прочитанные.size(), 90);
    for (int r = 11; r <= 50; ++r) EXPECT_EQ(записи[r - 1], записи[(r - 1) % 10]) << r;
    EXPECT_EQ(записи[50].Начало, числа::в_single(текст("СубНач1")));
    EXPECT_EQ(записи[69].Ставка, числа::в_single(текст("ВосТар10")));
}

TEST(Таблица_тарифов, первое_непереводимое_поле_прерывает_перевод) {
    struct Случай {
        Режим режим;
        const char* поле;
        const char* текст;
        int номер;
    };
    const Случай случаи[] = {
        {Режим::По_дням, "СрТар4", "", сбой::Несоответствие_типа},
        {Режим::По_дням, "ВтНач1", "abc", сбой::Несоответствие_типа},
        {Режим::Будни, "ПонКон7", "1e40", сбой::Переполнение},
        {Режим::Будни, "ВосТар10", "   ", сбой::Несоответствие_типа},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.поле);
        const auto текст = [&](const QString& имя) {
            return имя == QString::fromUtf8(с.поле) ? QString::fromUtf8(с.текст)
                                                    : QStringLiteral("1");
        };
        try {
            тарифы::записи_из_полей(с.режим, текст);
            ADD_FAILURE() << "перевод удался";
        } catch (const Сбой& сб) {
            EXPECT_EQ(сб.номер(), с.номер);
        }
    }
}

// What the editor shows for a stored value converts back without a failure, and
// converts to a value that shows the same, in either number format.
TEST(Таблица_тарифов, показанный_текст_переводится_обратно) {
    const float значения[] = {0.0f,    8.5f,    -1.5f,    0.75f,   24.0f,    123456.7f,  1e20f,
                              1.5e-7f, FLT_MAX, -FLT_MAX, FLT_MIN, 1.0f / 3, 16777215.0f};
    for (const QLocale& л : {QLocale(QLocale::Russian, QLocale::Russia), QLocale::c()}) {
        тест::Локаль локаль(л);
        for (float v : значения) {
            const QString показано = числа::текст(v);
            SCOPED_TRACE(показано.toStdString());
            float обратно = 0;
            ASSERT_NO_THROW(обратно = числа::в_single(показано));
            EXPECT_EQ(числа::текст(обратно), показано);
        }
    }
}

}  // namespace
