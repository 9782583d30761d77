// The charts window as the user opens it from the report: over the report, with
// the user's own data, closed by "Закрыть" or Escape, and leaving every data
// file as it was; missing, empty or unreadable files give empty axes and a line.

#include <QAccessible>
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>

#include "session_support.h"
#include "store/codec.h"
#include "support.h"
#include "tariffs/table.h"
#include "windows/charts.h"
#include "windows/entry.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/result.h"
#include "windows/windows.h"

namespace Ввод_данных = окна::Ввод_данных;
namespace Итог = окна::Итог;

namespace Меню = окна::Меню;
namespace Отчет11 = окна::Отчет11;

namespace {

using тест::Байты;
namespace Диаграммы = окна::Диаграммы;

// The second argument is the session counter kept beside the balance. It is a separate input from
// the log, so a test that writes sessions must pass their number here for the charts to count
// them.
void записать_деньги(float остаток, std::int16_t число) {
    const auto слот = хранилище::закодировать(Тип_деньги{остаток, число});
    тест::записать_файл("Money.dat", Байты(слот.begin(), слот.end()));
}

void записать_журнал(const std::vector<Тип_сеанс>& сеансы) {
    тест::записать_файл("Result.dat", тест::журнал_из(сеансы));
}

// Monday's intervals in records 1 to 10, Tuesday's in 11 to 20; the rest zeros.
void записать_тарифы(const std::vector<Тип_тариф>& понедельник,
                     const std::vector<Тип_тариф>& вторник = {}) {
    // The table starts at its full size with default records, so days that are not given still
    // occupy their slots and Tuesday lands at a fixed offset. std::copy checks no bounds: each
    // list may hold at most тарифы::рядов intervals, or it runs into the next day's records.
    std::vector<Тип_тариф> записи(тарифы::записей);
    std::copy(понедельник.begin(), понедельник.end(), записи.begin());
    std::copy(вторник.begin(), вторник.end(), записи.begin() + тарифы::рядов);
    Байты б;
    for (const Тип_тариф& з : записи) {
        const auto слот = хранилище::закодировать(з);
        б.insert(б.end(), слот.begin(), слот.end());
    }
    тест::записать_файл("Tariff.dat", б);
}

// The balances form one chain from 100 roubles: 100 - 26.25 = 73.75, then - 11.04 = 62.71, then -
// 12.21 = 50.5. Tests that store 50.5 with a counter of 3 therefore have a card that agrees with
// the log. Monday occurs twice so that adding up by day is exercised, and a changed cost must be
// carried through the later balances and the expected texts.
const std::vector<Тип_сеанс> три_сеанса = {
    {"Понедельник", 17, 0, 19, 30, 2.5, 10.5, 26.25f, 73.75f},
    {"Вторник", 9, 5, 10, 0, 0.92, 12, 11.04f, 62.71f},
    {"Понедельник", 20, 0, 21, 0, 1, 12.21, 12.21f, 50.5f},
};

class Окно_диаграмм : public тест::GUI {
  protected:
    // What a person does: the menu, "Отчет", "Диаграмма".
    void открыть() {
        в_меню();
        нажать(Меню::Отчет3);
        нажать(Отчет11::Диаграмма);
    }

    // Gives nullptr both when the charts window is not open and when it has no view of that object
    // name, so callers assert on the result before using it.
    QChart* диаграмма(const QString& имя) const {
        QWidget* о = окно(Диаграммы::имя);
        auto* вид = о ? о->findChild<QChartView*>(имя) : nullptr;
        return вид ? вид->chart() : nullptr;
    }
    // A missing label yields a text of its own instead of an empty string. Without that, the
    // checks that expect "" would also pass when the label or the whole window is absent.
    QString строка(const QString& имя) const {
        QWidget* о = окно(Диаграммы::имя);
        auto* м = о ? о->findChild<QLabel*>(имя) : nullptr;
        return м ? м->text() : QStringLiteral("нет строки");
    }
    // Takes the first series with this name and then casts it, so nullptr can mean no chart, no
    // such name or another series type. Tests that expect nullptr first find another series in the
    // same chart, which shows that the chart itself is there.
    template <typename Ряд>
    Ряд* ряд(const QString& диаграмма_, const QString& имя) const {
        QChart* ч = диаграмма(диаграмма_);
        if (!ч) return nullptr;
        for (QAbstractSeries* р : ч->series()) {
            if (р->name() == имя) return qobject_cast<Ряд*>(р);
        }
        return nullptr;
    }
    // Series without a name are skipped, so exact comparisons of this list concern the named ones
    // only. An absent chart also gives an empty list.
    QStringList имена_рядов(const QString& диаграмма_) const {
        QStringList имена;
        if (QChart* ч = диаграмма(диаграмма_)) {
            for (QAbstractSeries* р : ч->series()) {
                if (!р->name().isEmpty()) имена << р->name();
            }
        }
        return имена;
    }
    // The day's value of a bar series by the name of its set.
    double столбец(const QString& набор, int день) const {
        QChart* ч = диаграмма(Диаграммы::По_дням);
        // -1 marks "not found", which keeps a missing chart or set apart from a day whose sum
        // really is 0.
        if (!ч) return -1;
        // The set is looked for in every bar series of the chart, so it does not matter whether
        // money and hours share one series or have one each.
        for (QAbstractSeries* р : ч->series()) {
            auto* серия = qobject_cast<QBarSeries*>(р);
            if (!серия) continue;
            for (QBarSet* н : серия->barSets()) {
                // Days count from 1 for Monday while the set counts from 0: day 7, Sunday, is read
                // at index 6.
                if (н->label() == набор) return н->at(день - 1);
            }
        }
        return -1;
    }
    // Reads the text given to assistive technology, with a fallback of its own so that a missing
    // view cannot pass for an empty description.
    QString описание(const QString& имя) const {
        QWidget* о = окно(Диаграммы::имя);
        auto* вид = о ? о->findChild<QChartView*>(имя) : nullptr;
        return вид ? вид->accessibleDescription() : QStringLiteral("нет диаграммы");
    }

    // A snapshot of the three data files, compared member by member. Existence is kept apart from
    // the bytes so that a file newly created but empty still counts as a change.
    struct Файлы {
        Байты деньги, журнал, тарифы;
        bool есть_деньги, есть_журнал, есть_тарифы;
        bool operator==(const Файлы&) const = default;
    };
    static Файлы файлы() {
        // The values fill the struct by position: three byte arrays first, then the three flags,
        // each group in the order money, log, tariffs. Reordering the fields means reordering this
        // list.
        return {тест::байты_файла("Money.dat"),  тест::байты_файла("Result.dat"),
                тест::байты_файла("Tariff.dat"), тест::файл_есть("Money.dat"),
                тест::файл_есть("Result.dat"),   тест::файл_есть("Tariff.dat")};
    }
};

// Runs the whole path once with all three files present and checks each chart through its points,
// its accessible description and the lines of text. The expected figures all derive from
// три_сеанса and the tariffs below, so changing either changes many expectations.
TEST_F(Окно_диаграмм, из_отчета_открывается_над_ним_с_данными_пользователя_и_ничего_не_пишет) {
    записать_деньги(50.5f, 3);
    записать_журнал(три_сеанса);
    записать_тарифы({{0, 8, 10}, {8, 18, 20}, {18, 24, 15}}, {{0, 24, 12}, {9, 10, 3}});
    // Taken after the test data is written and before any window opens, so the comparison at the
    // end covers the report as well as the charts.
    const Файлы до = файлы();
    открыть();

    EXPECT_EQ(видимые(), (QStringList{Диаграммы::имя, Отчет11::имя}));
    EXPECT_TRUE(сообщения.isEmpty());
    QWidget* о = окно(Диаграммы::имя);
    ASSERT_NE(о, nullptr);
    EXPECT_EQ(о->windowTitle(), "Диаграммы");
    // Activation arrives through the event loop, so it has to be awaited before activeWindow() is
    // asked.
    EXPECT_TRUE(QTest::qWaitForWindowActive(о));
    EXPECT_EQ(QApplication::activeWindow(), о);

    // The card: one point per session, the stored balance last, the forecast to zero.
    auto* ход = ряд<QLineSeries>(Диаграммы::Остаток, Диаграммы::Линия_остатка);
    ASSERT_NE(ход, nullptr);
    // The x of a point is the session's number. The last point comes from Money.dat and shares x =
    // 3 with the last session; here the two balances agree, so the point repeats. The float
    // literals matter: 62.71 as a double is a slightly different number from the stored single
    // precision value.
    EXPECT_EQ(ход->points(), (QList<QPointF>{{1, 73.75f}, {2, 62.71f}, {3, 50.5f}, {3, 50.5f}}));
    auto* сейчас = ряд<QScatterSeries>(Диаграммы::Остаток, Диаграммы::Остаток_сейчас);
    ASSERT_NE(сейчас, nullptr);
    EXPECT_EQ(сейчас->points(), QList<QPointF>{QPointF(3, 50.5f)});
    auto* прогноз = ряд<QLineSeries>(Диаграммы::Остаток, Диаграммы::Линия_прогноза);
    ASSERT_NE(прогноз, nullptr);
    ASSERT_EQ(прогноз->count(), 2);
    EXPECT_EQ(прогноз->at(1).y(), 0);
    // 26.25 + 11.04 + 12.21 over three sessions is 16.5 a session: 50.5 lasts 3.06.
    EXPECT_DOUBLE_EQ(прогноз->at(1).x(), 3 + 50.5 / 16.5);
    // The 3.06 sessions of the forecast are told to the user as a whole number, 3.
    EXPECT_EQ(строка(Диаграммы::Строка_остатка), "Хватит примерно на 3 сеанса");
    // No balance in this data falls below zero, so the shaded area must not exist at all.
    EXPECT_EQ(ряд<QAreaSeries>(Диаграммы::Остаток, Диаграммы::Ниже_нуля), nullptr);

    // The days: Monday 26.25 + 12.21 roubles in 3.5 hours, Tuesday 11.04 in 0.92.
    EXPECT_DOUBLE_EQ(столбец(Диаграммы::Деньги_по_дням, 1), 26.25 + static_cast<double>(12.21f));
    EXPECT_DOUBLE_EQ(столбец(Диаграммы::Часы_по_дням, 1), 3.5);
    // The cost is a float in the record and a double in the chart. Widening 11.04f gives the same
    // value as the chart, while a plain 11.04 differs by more than EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(столбец(Диаграммы::Деньги_по_дням, 2), static_cast<double>(11.04f));
    EXPECT_DOUBLE_EQ(столбец(Диаграммы::Часы_по_дням, 2), 0.92);
    // Sunday has no session. Exactly 0, not the helper's -1, shows that the set was found.
    EXPECT_EQ(столбец(Диаграммы::Деньги_по_дням, 7), 0);
    EXPECT_EQ(строка(Диаграммы::Строка_дней), "");

    // The week: 10 to 20 roubles an hour (Tuesday's 9 to 10 o'clock overlaps: 15).
    EXPECT_TRUE(описание(Диаграммы::Неделя)
                    .startsWith("Понедельник: дешевле всего с 0 до 8 ч, 10 руб/час; дороже всего "
                                "с 8 до 18 ч, 20 руб/час. Вторник: дешевле всего с 0 до 9 ч и с "
                                "10 до 24 ч, 12 руб/час; дороже всего с 9 до 10 ч, 15 руб/час. "
                                "Среда: тарифа нет."))
        << описание(Диаграммы::Неделя).toStdString();
    // Only the beginning is compared, since the remaining days follow in the same text. Monday's
    // 38,46 is 26.25 + 12.21.
    EXPECT_TRUE(
        описание(Диаграммы::По_дням)
            .startsWith(
                "Понедельник: 38,46 руб., 3,5 ч; Вторник: 11,04 руб., 0,92 ч; Среда: 0 руб., 0 ч"))
        << описание(Диаграммы::По_дням).toStdString();
    EXPECT_TRUE(
        описание(Диаграммы::Остаток).startsWith("Сеансов в журнале: 3. Остаток сейчас 50,5 руб."))
        << описание(Диаграммы::Остаток).toStdString();
    // 50.5 / 10 gives 5.05 hours and 50.5 / 20 gives 2.525, shown as 2,52. The days with no tariff
    // at all do not count as the cheapest, although their rate is 0.
    EXPECT_EQ(строка(Диаграммы::Строка_часов),
              "На остаток 50,5 руб.: 5,05 ч по самому дешёвому тарифу, 2,52 ч по самому дорогому");
    // Monday's three intervals meet at 8 and 18 and fill the day, so it appears in neither list.
    // Tuesday is covered by its first interval and overlapped by its second from 9 to 10; the
    // other five days have nothing.
    EXPECT_EQ(строка(Диаграммы::Строка_проверки),
              "Часы без тарифа: Ср, Чт, Пт, Сб, Вс. Интервалы перекрываются: Вт.");
    EXPECT_TRUE(имена_рядов(Диаграммы::Неделя).contains("самые дешёвые часы дня"));
    EXPECT_TRUE(имена_рядов(Диаграммы::Неделя).contains("вне интервалов: 0 руб/час"));
    EXPECT_TRUE(
        имена_рядов(Диаграммы::Неделя).contains("интервалы перекрываются: ставки складываются"));

    // The forms' face in every text of the charts, numbers in the user's format.
    const QString семейство = QFontInfo(формы::шрифт_форм()).family();
    for (const QString& имя : {Диаграммы::Остаток, Диаграммы::По_дням, Диаграммы::Неделя}) {
        SCOPED_TRACE(имя.toStdString());
        QChart* ч = диаграмма(имя);
        ASSERT_NE(ч, nullptr);
        // QFontInfo reports the font really used after substitution. Both sides go through it, so
        // the comparison holds on a machine where the requested face is not installed.
        EXPECT_EQ(QFontInfo(ч->titleFont()).family(), семейство);
        EXPECT_EQ(QFontInfo(ч->legend()->font()).family(), семейство);
        for (QAbstractAxis* ось : ч->axes()) {
            EXPECT_EQ(QFontInfo(ось->labelsFont()).family(), семейство);
        }
        EXPECT_TRUE(ч->localizeNumbers());
        EXPECT_EQ(ч->locale().decimalPoint(), ",");
    }

    EXPECT_EQ(файлы(), до);
}

// The band's new button stands first in reading order, yet the report still
// opens with "Назад" in focus, and Enter goes back to the menu.
TEST_F(Окно_диаграмм, отчет_по_прежнему_открывается_с_фокусом_на_назад) {
    в_меню();
    нажать(Меню::Отчет3);
    QWidget* о = окно(Отчет11::имя);
    ASSERT_NE(о, nullptr);
    // A focus widget exists only while a window of the program is active, so the report is
    // activated and awaited before the focus is read.
    о->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(о));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Возврат");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    тест::обработать_события();
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
}

// Both ways of closing get the same checks: the report stays, the program goes on, and the charts
// can be opened a second time from the same report.
TEST_F(Окно_диаграмм, закрыть_и_escape_закрывают_только_диаграммы) {
    struct Случай {
        const char* что;
        bool escape;
    };
    const Случай случаи[] = {{"Закрыть", false}, {"Escape", true}};
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        // Each case starts with no windows and an empty working directory, so the data files have
        // to be written after this call, not before the loop.
        новый_случай();
        записать_деньги(50.5f, 3);
        записать_журнал(три_сеанса);
        записать_тарифы({{0, 24, 10}});
        const Файлы до = файлы();
        открыть();
        ASSERT_EQ(видимые(), (QStringList{Диаграммы::имя, Отчет11::имя}));
        if (с.escape) {
            QWidget* о = окно(Диаграммы::имя);
            о->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(о));
            // Escape goes to the focused widget, as a real key press would. With nothing focused
            // it goes to the window itself, because keyClick needs a widget to send to.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : о,
                            Qt::Key_Escape);
            тест::обработать_события();
        } else {
            нажать(Диаграммы::Закрыть);
        }
        EXPECT_EQ(видимые(), QStringList{Отчет11::имя});
        EXPECT_EQ(окно(Диаграммы::имя), nullptr);
        EXPECT_FALSE(закончена());
        EXPECT_TRUE(сообщения.isEmpty());
        // Opened again, it shows the same.
        нажать(Отчет11::Диаграмма);
        EXPECT_EQ(видимые(), (QStringList{Диаграммы::имя, Отчет11::имя}));
        EXPECT_EQ(строка(Диаграммы::Строка_остатка), "Хватит примерно на 3 сеанса");
        EXPECT_EQ(файлы(), до);
    }
}

TEST_F(Окно_диаграмм, без_данных_пустые_оси_и_строка_вместо_диаграмм) {
    struct Случай {
        const char* что;
        // A plain function pointer is enough because the lambdas capture nothing. It is called
        // after новый_случай, so its files land in that case's own directory.
        void (*подготовить)();
        QString журнал;    // the line under the card
        float остаток;     // the one point of an empty log, at 0
        QString тарифы;    // the line under the week
        QString проверка;  // the line of likely mistakes in the tariffs
    };
    const Случай случаи[] = {
        {"файлов нет", [] {}, "Сеансов в журнале нет", 0, "Тарифы не заданы", ""},
        {"файлы пусты",
         [] {
             for (const char* имя : {"Money.dat", "Result.dat", "Tariff.dat"}) {
                 тест::записать_файл(имя, {});
             }
         },
         "Сеансов в журнале нет", 0, "Тарифы не заданы", ""},
        {"журнал очищен, карта и тарифы есть",
         [] {
             // The counter is 0 while Result.dat still holds three whole records. The charts must
             // go by the counter, not by the file's length, and treat the log as empty. The
             // balance of 100 at the single rate of 10 lasts 10 hours by either measure.
             записать_деньги(100, 0);
             записать_журнал(три_сеанса);
             записать_тарифы({{0, 24, 10}});
         },
         "Сеансов в журнале нет", 100,
         "На остаток 100 руб.: 10 ч по самому дешёвому тарифу, 10 ч по самому дорогому",
         "Часы без тарифа: Вт, Ср, Чт, Пт, Сб, Вс."},
        {"журнал очищен, карта в долгу",
         [] {
             // A negative balance with no sessions: the debt is told after the usual phrase, the
             // single point stands at -62, and no hours are promised.
             записать_деньги(-62, 0);
             записать_тарифы({{0, 24, 10}});
         },
         "Сеансов в журнале нет. Карта израсходована: долг 62 руб.", -62,
         "На остаток часов нет: карта израсходована", "Часы без тарифа: Вт, Ср, Чт, Пт, Сб, Вс."},
        {"тарифы из одних нулей",
         [] {
             записать_деньги(50.5f, 3);
             записать_журнал(три_сеанса);
             // 840 bytes are the full table of 70 records of 12 bytes. A complete file of zeros
             // must read as "no tariffs", the same as a missing or an empty one. The balance
             // column of this row is not used, since its log is not empty.
             тест::записать_файл("Tariff.dat", Байты(840, 0));
         },
         "Хватит примерно на 3 сеанса", 0, "Тарифы не заданы", ""},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        с.подготовить();
        // Noted before the program runs, because the snapshot below is taken only after the report
        // has opened.
        const bool были_тарифы = тест::файл_есть("Tariff.dat");
        в_меню();
        нажать(Меню::Отчет3);
        // The report itself makes Money.dat and Result.dat where they are missing.
        const Файлы до = файлы();
        нажать(Отчет11::Диаграмма);

        EXPECT_EQ(видимые(), (QStringList{Диаграммы::имя, Отчет11::имя}));
        EXPECT_TRUE(сообщения.isEmpty());
        EXPECT_FALSE(закончена());
        EXPECT_EQ(строка(Диаграммы::Строка_остатка), с.журнал);
        EXPECT_EQ(строка(Диаграммы::Строка_часов), с.тарифы);
        EXPECT_EQ(строка(Диаграммы::Строка_проверки), с.проверка);
        // Matched by its beginning, because the case in debt continues the same phrase with the
        // amount owed.
        const bool журнал_пуст = с.журнал.startsWith("Сеансов в журнале нет");
        // The line under the days carries the bare phrase only; the debt belongs to the card's
        // line.
        EXPECT_EQ(строка(Диаграммы::Строка_дней), журнал_пуст ? "Сеансов в журнале нет" : "");
        if (журнал_пуст) {
            // The stored balance alone, at 0, and no bars.
            EXPECT_EQ(имена_рядов(Диаграммы::Остаток),
                      (QStringList{Диаграммы::Линия_остатка, Диаграммы::Остаток_сейчас}));
            auto* ход = ряд<QLineSeries>(Диаграммы::Остаток, Диаграммы::Линия_остатка);
            ASSERT_NE(ход, nullptr);
            EXPECT_EQ(ход->points(), QList<QPointF>{QPointF(0, с.остаток)});
            // Both axes remain even with a single point, so the user sees an empty chart and not a
            // blank area.
            EXPECT_EQ(диаграмма(Диаграммы::Остаток)->axes().size(), 2);
            for (int день = 1; день <= 7; ++день) {
                EXPECT_EQ(столбец(Диаграммы::Деньги_по_дням, день), 0);
                EXPECT_EQ(столбец(Диаграммы::Часы_по_дням, день), 0);
            }
        }
        if (с.тарифы == "Тарифы не заданы") {
            EXPECT_EQ(описание(Диаграммы::Неделя), "Тарифы не заданы");
            EXPECT_TRUE(имена_рядов(Диаграммы::Неделя).isEmpty());
            // No series but still two axes: the week's chart stays in place and the message
            // explains why it is empty.
            EXPECT_EQ(диаграмма(Диаграммы::Неделя)->axes().size(), 2);
        }
        // Compared with the state after the report opened, so whatever differs here was done by
        // the charts.
        EXPECT_EQ(файлы(), до);
        // A missing Tariff.dat is not made by looking at the charts.
        EXPECT_EQ(тест::файл_есть("Tariff.dat"), были_тарифы);
    }
}

TEST_F(Окно_диаграмм, нечитаемый_файл_даёт_строку_о_нём_и_программа_идёт_дальше) {
    записать_деньги(50.5f, 3);
    записать_журнал(три_сеанса);
    // A folder in place of the tariffs cannot be read as a data file.
    ASSERT_TRUE(QDir().mkdir("Tariff.dat"));
    открыть();
    EXPECT_EQ(видимые(), (QStringList{Диаграммы::имя, Отчет11::имя}));
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_FALSE(закончена());
    // Only the start up to the error number is fixed; the explanation after it is left free.
    EXPECT_TRUE(
        строка(Диаграммы::Строка_часов).startsWith("Файл Tariff.dat не прочитан (ошибка 75: "))
        << строка(Диаграммы::Строка_часов).toStdString();
    // The log's charts are drawn all the same.
    EXPECT_EQ(строка(Диаграммы::Строка_остатка), "Хватит примерно на 3 сеанса");
    // The folder is still a folder: the program has neither replaced nor removed what it could not
    // read.
    EXPECT_TRUE(QFileInfo("Tariff.dat").isDir());
}

// 32767 is the largest value the 16-bit counter can hold, so this is the longest log the charts
// can be given.
TEST_F(Окно_диаграмм, полный_журнал_рисуется_не_больше_чем_по_две_точки_на_столбец) {
    std::vector<Тип_сеанс> сеансы;
    float остаток = 500;
    for (int n = 1; n <= 32767; ++n) {
        // Steps of 0.5 are exact in a float at this size, so no rounding builds up. The balance
        // reaches 0 at session 1000 and ends at 500 - 16383.5 = -15883.5.
        остаток -= 0.5f;
        сеансы.push_back({"Среда", 10, 0, 11, 0, 1, 0.5, 0.5f, остаток});
    }
    // The stored balance deliberately differs from the log's last one, -15883.5. The last point
    // and the debt checked below can then come only from Money.dat.
    записать_деньги(-1.5f, 32767);
    записать_журнал(сеансы);
    открыть();
    auto* ход = ряд<QLineSeries>(Диаграммы::Остаток, Диаграммы::Линия_остатка);
    ASSERT_NE(ход, nullptr);
    auto* вид = окно(Диаграммы::имя)->findChild<QChartView*>(Диаграммы::Остаток);
    // The limit follows the view's width in device pixels, so it also holds on a scaled screen:
    // 800 pixels at a ratio of 1 allow 2 * 800 + 2 = 1602 points.
    EXPECT_LE(ход->count(), 2 * qCeil(вид->width() * вид->devicePixelRatioF()) + 2);
    // The lower bound catches thinning that goes too far and leaves hardly any curve.
    EXPECT_GT(ход->count(), 100);
    // Thinning must keep both ends of the line: the first session, 500 - 0.5, and the stored
    // balance.
    EXPECT_EQ(ход->points().first(), QPointF(1, 499.5f));
    EXPECT_EQ(ход->points().last(), QPointF(32767, -1.5f));
    // The part below zero is shaded; the balance is below zero, so no forecast.
    EXPECT_NE(ряд<QAreaSeries>(Диаграммы::Остаток, Диаграммы::Ниже_нуля), nullptr);
    EXPECT_EQ(ряд<QLineSeries>(Диаграммы::Остаток, Диаграммы::Линия_прогноза), nullptr);
    EXPECT_EQ(строка(Диаграммы::Строка_остатка), "Карта израсходована: долг 1,5 руб.");
    // Every session is one hour on a Wednesday, so the bar equals the number of records. The sums
    // use the whole log, not the thinned points.
    EXPECT_DOUBLE_EQ(столбец(Диаграммы::Часы_по_дням, 3), 32767);
}

// The charts belong to the report: over its middle, gone with it by every route
// the report is closed, and showing the figures the report lists.
TEST_F(Окно_диаграмм, закрываются_вместе_с_отчетом_любым_путём_и_показывают_его_числа) {
    // остались lists the windows still visible after the report is closed this way, and конец
    // tells whether the program has ended with it.
    struct Случай {
        const char* путь;
        void (*закрыть)(QWidget* отчет);
        QStringList остались;
        bool конец;
    };
    const Случай случаи[] = {
        {"Назад",
         [](QWidget* о) {
             QTest::mouseClick(о->findChild<QPushButton*>(Отчет11::Возврат), Qt::LeftButton);
         },
         {окна::Меню::имя},
         false},
        {"Escape в отчете",
         [](QWidget* о) {
             о->activateWindow();
             // A failed ASSERT returns from this lambda only, and the loop below goes on with its
             // checks. The lambda must return void for the macro to compile.
             ASSERT_TRUE(QTest::qWaitForWindowActive(о));
             QTest::keyClick(о, Qt::Key_Escape);
         },
         {окна::Меню::имя},
         false},
        // The frame's close box closes the window as close() does: the last
        // working window is gone, and so is the program.
        {"кнопка закрытия окна отчета", [](QWidget* о) { о->close(); }, {}, true},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.путь);
        новый_случай();
        записать_деньги(50.5f, 3);
        записать_журнал(три_сеанса);
        записать_тарифы({{0, 24, 10}});
        открыть();
        ASSERT_EQ(видимые(), (QStringList{Диаграммы::имя, Отчет11::имя}));
        QWidget* отчет = окно(Отчет11::имя);
        QWidget* диаграммы = окно(Диаграммы::имя);
        // Centred over the report, as far as the screen lets it: along each axis
        // the middles meet, or the charts stand at the screen's edge.
        const QRect экран = отчет->screen()->availableGeometry();
        // Frames are compared, not client areas, since the title bar and borders shift the middle.
        // Integer centres can differ by one through rounding, hence the tolerance below.
        const QRect о = отчет->frameGeometry(), д_ = диаграммы->frameGeometry();
        EXPECT_TRUE(std::abs(д_.center().x() - о.center().x()) <= 1 || д_.left() == экран.left() ||
                    д_.right() == экран.right())
            << д_.x() << " " << о.x();
        EXPECT_TRUE(std::abs(д_.center().y() - о.center().y()) <= 1 || д_.top() == экран.top() ||
                    д_.bottom() == экран.bottom())
            << д_.y() << " " << о.y();
        EXPECT_TRUE(д_.intersects(о));
        // Placed by the program, not left to wherever a window opens by itself.
        EXPECT_TRUE(диаграммы->testAttribute(Qt::WA_Moved));

        // Each balance the report lists is a point of the card's line.
        auto* ход = ряд<QLineSeries>(Диаграммы::Остаток, Диаграммы::Линия_остатка);
        ASSERT_NE(ход, nullptr);
        auto* вывод = Отчет11::ВыводОтчета.в(отчет);
        // n is the session's number and so the x of its point, while the report's lines count from
        // 0.
        for (int n = 1; n <= 3; ++n) {
            const QString последнее =
                вывод->строка(n - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts).last();
            EXPECT_TRUE(ход->points().contains(QPointF(n, QLocale().toFloat(последнее)))) << n;
        }

        с.закрыть(отчет);
        // Lets the events caused by closing run before the windows are counted.
        тест::обработать_события();
        EXPECT_EQ(окно(Диаграммы::имя), nullptr);
        EXPECT_EQ(видимые(), с.остались);
        EXPECT_EQ(закончена(), с.конец);
        EXPECT_TRUE(сообщения.isEmpty());
    }

    // A session recorded after the report is left shows in the next charts, and
    // only there: the old ones are gone.
    новый_случай();
    записать_деньги(50.5f, 3);
    записать_журнал(три_сеанса);
    записать_тарифы({{0, 24, 10}});
    открыть();
    нажать(Отчет11::имя, "Возврат");
    нажать(Меню::Старт);
    // Monday from 10 to 17 at 10 roubles an hour costs 70, and 50.5 - 70 leaves the debt of 19.5
    // expected at the end.
    ввести(Ввод_данных::День_недели, "Понедельник");
    ввести(Ввод_данных::час_нач, "10");
    ввести(Ввод_данных::мин_нач, "0");
    ввести(Ввод_данных::час_кон, "17");
    ввести(Ввод_данных::мин_кон, "0");
    нажать(Ввод_данных::OK);
    // Leaving the result window leads back to the menu, from which the report has to be opened
    // anew to see the added session.
    нажать(Итог::Выход);
    ASSERT_EQ(видимые(), QStringList{окна::Меню::имя});
    нажать(Меню::Отчет3);
    нажать(Отчет11::Диаграмма);
    EXPECT_EQ(строка(Диаграммы::Строка_остатка), "Карта израсходована: долг 19,5 руб.");
}

// A screen reader reaches each chart with Tab and hears it in words with its
// figures: the forecast, each day's money and hours, each day's cheapest hours.
TEST_F(Окно_диаграмм, tab_доходит_до_каждой_диаграммы_и_она_сказана_с_числами) {
    записать_деньги(50.5f, 3);
    записать_журнал(три_сеанса);
    записать_тарифы({{0, 8, 10}, {8, 18, 20}, {18, 24, 15}});
    открыть();
    QWidget* о = окно(Диаграммы::имя);
    ASSERT_NE(о, nullptr);
    о->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(о));
    QStringList пройдено;
    QStringList сказано;
    for (int i = 0; i < 4; ++i) {
        // Checked on every turn, because keyClick needs a widget and each Tab may move the focus.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* ф = QApplication::focusWidget();
        ASSERT_NE(ф, nullptr);
        пройдено << ф->objectName();
        // Asks for the same interface a screen reader is given, so the test covers what is
        // announced and not merely what the widget stores.
        QAccessibleInterface* и = QAccessible::queryAccessibleInterface(ф);
        ASSERT_NE(и, nullptr);
        сказано << и->text(QAccessible::Name) + ": " + и->text(QAccessible::Description);
    }
    // Four presses pass the three charts in their order and then the close button, with no other
    // stop between them.
    EXPECT_EQ(пройдено, (QStringList{Диаграммы::Остаток, Диаграммы::По_дням, Диаграммы::Неделя,
                                     Диаграммы::Закрыть}));
    // The name and the description were joined into one string above, so the figures are looked
    // for inside it.
    EXPECT_TRUE(сказано[0].contains("Остаток сейчас 50,5 руб.")) << сказано[0].toStdString();
    EXPECT_TRUE(сказано[0].contains("Хватит примерно на 3 сеанса")) << сказано[0].toStdString();
    EXPECT_TRUE(сказано[1].contains("Понедельник: 38,46 руб., 3,5 ч; Вторник: 11,04 руб., 0,92 ч"))
        << сказано[1].toStdString();
    EXPECT_TRUE(сказано[2].contains("Понедельник: дешевле всего с 0 до 8 ч, 10 руб/час"))
        << сказано[2].toStdString();
}

}  // namespace
