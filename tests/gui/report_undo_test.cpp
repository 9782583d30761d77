// Taking the last session back from the report: the question over the report,
// the counter one lower and the session's money back on the card, the report one
// line shorter at once, and the next session under the freed number.

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <optional>

#include "common/failure.h"
#include "faults_support.h"
#include "forms/lines_view.h"
#include "session_support.h"
#include "store/codec.h"
#include "windows/card.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/result.h"
#include "windows/undo_question.h"

namespace Ввод_кредита = окна::Ввод_кредита;
namespace Итог = окна::Итог;
namespace Меню = окна::Меню;
namespace Отчет11 = окна::Отчет11;

namespace {

using тест::Байты;
namespace Вопрос_отмена = окна::Вопрос_отмена;

using тест::журнал_из;

// The two sessions form one chain of balances: 2.5 h at 10.5 cost 26.25 and leave 73.75 of 100,
// then 0.92 h at 12 cost 11.04 and leave 62.71. Tests below rely on this, so changing one number
// means changing the expected balances and question texts with it.
const Тип_сеанс понедельник{"Понедельник", 17, 0, 19, 30, 2.5, 10.5, 26.25f, 73.75f};
const Тип_сеанс вторник{"Вторник", 9, 5, 10, 0, 0.92, 12, 11.04f, 62.71f};

// Drives the windows from wherever the previous step left them. The helpers build on each other:
// отменить answers the question спросить opens, and спросить first goes through к_отчету, so a
// test can call them repeatedly without returning to the menu itself.
class Отмена : public тест::Сеанс {
  protected:
    // The order of checks matters: a result window left by a session is closed first, an open
    // report is then kept as it is, and the menu is opened just when no menu is there to press a
    // button in.
    void к_отчету() {
        if (окно(окна::Итог::имя)) нажать(Итог::Выход);
        if (окно(окна::Отчет11::имя)) return;
        if (!окно(окна::Меню::имя)) в_меню();
        нажать(Меню::Отчет3);
    }
    void спросить() {
        к_отчету();
        нажать(Отчет11::ОтменаСеанса);
    }
    void отменить() {
        спросить();
        нажать(Вопрос_отмена::Да);
    }
    // Leaves the result window or the report by its own button before looking for the menu, so a
    // card value can be entered right after a session as well as at the start of a case.
    void ввести_стоимость(const QString& стоимость) {
        if (окно(окна::Итог::имя)) нажать(Итог::Выход);
        if (окно(окна::Отчет11::имя)) нажать(Отчет11::Возврат);
        if (!окно(окна::Меню::имя)) в_меню();
        нажать(Меню::Кредит);
        ввести(Ввод_кредита::Кредит2, стоимость);
        нажать(Ввод_кредита::да);
    }
    // Lines of the report, the empty one behind the last line end left out.
    QStringList строки_отчета() const {
        QStringList строки;
        формы::Просмотр_строк* в = Отчет11::ВыводОтчета();
        // An empty report still counts one line in the box, so the bound i + 1 gives an empty list
        // for it; two sessions make three lines and give two.
        for (qsizetype i = 0; i + 1 < в->строк(); ++i) строки << в->строка(i);
        return строки;
    }
};

// Writes the files directly rather than entering sessions, which allows states such as a counter
// ahead of the log. The question must be built from both files: the number from the counter, the
// session from its record.
TEST_F(Отмена, вопрос_называет_сеанс_и_новый_остаток) {
    struct Случай {
        const char* что;
        Тип_деньги деньги;
        std::vector<Тип_сеанс> журнал;
        QString вопрос;
    };
    // The new balance is the current one plus the money of the last counted record: 73.75 + 26.25
    // = 100, and 150 + 11.04 = 161.04 although the record itself ends at 62.71. With counter 3 and
    // two records there is no amount to return, so 62.71 stays.
    const Случай случаи[] = {
        {"последний сеанс",
         {73.75f, 1},
         {понедельник},
         "Отменить последний сеанс, номер 1?\n"
         "Понедельник, с 17:00 до 19:30, 2,5 ч, 26,25 руб.\n"
         "Деньги сеанса вернутся на карту: остаток станет 100 руб. (сейчас 73,75 руб.)."},
        {"после сеанса введена стоимость карты",
         {150, 2},
         {понедельник, вторник},
         "Отменить последний сеанс, номер 2?\n"
         "Вторник, с 9:05 до 10:00, 0,92 ч, 11,04 руб.\n"
         "Деньги сеанса вернутся на карту: остаток станет 161,04 руб. (сейчас 150 руб.).\n"
         "После этого сеанса вводилась стоимость карты: деньги прибавятся к ней."},
        {"счётчик дальше журнала",
         {62.71f, 3},
         {понедельник, вторник},
         "Отменить последний сеанс, номер 3?\n"
         "Запись этого сеанса в журнале пуста или повреждена: деньги на карту не вернутся, из "
         "отчета уйдет только его строка.\n"
         "Остаток на карте останется 62,71 руб."},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        тест::записать_файл("Money.dat",
                            тест::байты_денег(с.деньги.Остаток, с.деньги.Число_сеансов));
        тест::записать_файл("Result.dat", журнал_из(с.журнал));
        к_отчету();
        // Away from where a window would open by itself.
        QWidget* отчет = открытое(окна::Отчет11::имя);
        QRect место = отчет->frameGeometry();
        // Moves the report 23 right and 17 down from the middle of the screen. A question centred
        // on the screen instead of the report would then be about 40 away by manhattanLength, far
        // over the 4 allowed below for rounding.
        место.moveCenter(отчет->screen()->availableGeometry().center() + QPoint(23, 17));
        отчет->move(место.topLeft());
        тест::обработать_события();
        нажать(Отчет11::ОтменаСеанса);
        // The report has to stay visible behind the question, not be replaced by it.
        EXPECT_EQ(видимые(), (QStringList{окна::Вопрос_отмена::имя, окна::Отчет11::имя}));
        QWidget* о = открытое(окна::Вопрос_отмена::имя);
        // In the middle of the report.
        const QPoint сдвиг = о->frameGeometry().center() - отчет->frameGeometry().center();
        EXPECT_LE(сдвиг.manhattanLength(), 4) << сдвиг.x() << "," << сдвиг.y();
        EXPECT_EQ(о->windowTitle(), "Отмена сеанса");
        EXPECT_EQ(Вопрос_отмена::Вопрос()->text(), с.вопрос);
        EXPECT_EQ(Вопрос_отмена::Нет()->text(), "Нет");
        EXPECT_EQ(Вопрос_отмена::Да()->text(), "Да");
        // The harmless answer is ready, and the report takes no click meanwhile.
        EXPECT_TRUE(Вопрос_отмена::Нет()->hasFocus());
        EXPECT_EQ(QApplication::activeModalWidget(), о);
        // A screen reader hears the question when the window opens.
        QAccessibleInterface* и = QAccessible::queryAccessibleInterface(о);
        // Stops here on null, because the next checks dereference the pointer.
        ASSERT_NE(и, nullptr);
        EXPECT_EQ(и->role(), QAccessible::Dialog);
        EXPECT_EQ(и->text(QAccessible::Description), с.вопрос);
        EXPECT_TRUE(сообщения.isEmpty());
    }
}

// Covers three ways of declining. Each has to close the question, leave both files byte for byte
// as written and keep the program running with the report open.
TEST_F(Отмена, нет_esc_и_рамка_ничего_не_меняют) {
    enum class Как { Нет, Esc, Рамка };
    for (const Как как : {Как::Нет, Как::Esc, Как::Рамка}) {
        SCOPED_TRACE(static_cast<int>(как));
        новый_случай();
        тест::записать_файл("Money.dat", тест::байты_денег(62.71f, 2));
        тест::записать_файл("Result.dat", журнал_из({понедельник, вторник}));
        спросить();
        // Taken while the question is still open, so the later comparison covers what the answer
        // does to the report.
        const QStringList было = строки_отчета();
        switch (как) {
            case Как::Нет:
                нажать(Вопрос_отмена::Нет);
                break;
            case Как::Esc:
                // The key goes to the "Да" button on purpose: Esc must decline even when the
                // consenting button receives it.
                QTest::keyClick(Вопрос_отмена::Да(), Qt::Key_Escape);
                break;
            case Как::Рамка:
                открытое(окна::Вопрос_отмена::имя)->close();
                break;
        }
        тест::обработать_события();
        EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
        EXPECT_EQ(строки_отчета(), было);
        EXPECT_EQ(тест::байты_денег(62.71f, 2), тест::байты_файла("Money.dat"));
        EXPECT_EQ(тест::байты_файла("Result.dat"), журнал_из({понедельник, вторник}));
        EXPECT_TRUE(сообщения.isEmpty());
        EXPECT_FALSE(закончена());
    }
}

// Sessions entered through the real windows, then taken back one by one: after
// each, Money.dat holds the very bytes it held before that session was entered
// (or, after a new card value, that value with the money added), Result.dat is
// never written, and the report is one line shorter.
TEST_F(Отмена, сеансы_отменяются_по_одному_до_первого) {
    // One run: a card value, the sessions entered on it, perhaps a new card value, and the state
    // expected after each undo, newest session first.
    struct Случай {
        const char* что;
        QString карта;
        std::vector<тест::Сеанс_ввод> сеансы;
        QString карта_после;  // empty: no card value after the sessions
        // Balance and counter after each taking back.
        std::vector<std::pair<float, std::int16_t>> после;
    };
    const тест::Сеанс_ввод вечер{"Понедельник", "17", "00", "19", "00"};    // 35 roubles
    const тест::Сеанс_ввод копейки{"Понедельник", "17", "20", "18", "10"};  // 15.95 roubles
    // The expected balances come from adding the prices back in reverse. For 100 with 35, 15.95
    // and 35 spent, 14.05 is left, and the undos give 49.05, 65 and 100. A new value of 150 grows
    // to 185 and 220. From 10.29 the balance falls to -5.66 and then -40.66, and the undos pass
    // through -5.66 again.
    const Случай случаи[] = {
        {"один сеанс", "100", {вечер}, {}, {{100, 0}}},
        {"несколько до пустого журнала",
         "100",
         {вечер, копейки, вечер},
         {},
         {{49.05f, 2}, {65, 1}, {100, 0}}},
        {"после новой стоимости карты", "100", {вечер, вечер}, "150", {{185, 1}, {220, 0}}},
        {"остаток ниже нуля", "10,29", {копейки, вечер}, {}, {{-5.66f, 1}, {10.29f, 0}}},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        тест::записать_тарифы(тест::понедельник());
        ввести_стоимость(с.карта);
        std::vector<Байты> до_сеанса;
        for (const тест::Сеанс_ввод& в : с.сеансы) {
            // Element i holds the file as it was before session i, counting from 0, so the
            // snapshot must be taken before учесть changes the balance.
            до_сеанса.push_back(тест::байты_файла("Money.dat"));
            учесть(в);
            ASSERT_EQ(видимые(), QStringList{окна::Итог::имя});
        }
        if (!с.карта_после.isEmpty()) ввести_стоимость(с.карта_после);
        const Байты журнал = тест::байты_файла("Result.dat");
        // A record takes 56 bytes and every session entered adds one; the offsets below depend on
        // that size.
        ASSERT_EQ(журнал.size(), с.сеансы.size() * 56);

        for (std::size_t k = 0; k < с.после.size(); ++k) {
            SCOPED_TRACE(k);
            отменить();
            // Both the number of sessions left and the index of the matching snapshot: with three
            // sessions the first undo gives 3 - 0 - 1 = 2, the state before the third one.
            const std::size_t осталось = с.сеансы.size() - k - 1;
            const Байты деньги = тест::байты_файла("Money.dat");
            EXPECT_EQ(деньги, тест::байты_денег(с.после[k].first, с.после[k].second));
            // A card value entered after the sessions makes the old snapshots useless: in that
            // case the file holds 185 after the first undo, while the snapshot before the second
            // session holds 65.
            if (с.карта_после.isEmpty()) {
                EXPECT_EQ(деньги, до_сеанса[осталось]);
            }
            // The undone record stays in the log, so the shorter report has to follow from the
            // lowered counter.
            EXPECT_EQ(тест::байты_файла("Result.dat"), журнал);
            EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
            EXPECT_EQ(строки_отчета().size(), static_cast<qsizetype>(осталось));
            if (осталось > 0) {
                // The space after the number keeps 1 from matching a line that starts with 10.
                EXPECT_TRUE(строки_отчета().last().startsWith(QString::number(осталось) + " "));
            }
            // The counter in memory must follow the one in the file, as the next session's number
            // depends on it.
            EXPECT_EQ(Модуль1().Номер_сеанса, static_cast<std::int16_t>(осталось));
            EXPECT_TRUE(сообщения.isEmpty()) << сообщения.join("\n").toStdString();
            EXPECT_FALSE(закончена());
        }
        // Nothing is left to take back; the next session is number 1 again.
        EXPECT_FALSE(Отчет11::ОтменаСеанса()->isEnabled());
        // A disabled button that kept the focus would leave keyboard users stuck on it.
        EXPECT_FALSE(Отчет11::ОтменаСеанса()->hasFocus());
        нажать(Отчет11::Возврат);
        учесть(с.сеансы.front());
        к_отчету();
        ASSERT_EQ(строки_отчета().size(), 1);
        EXPECT_TRUE(строки_отчета().front().startsWith("1 "));
        EXPECT_TRUE(Отчет11::ОтменаСеанса()->isEnabled());
        // Record 1 is the new session's; the older records stay behind it.
        const Байты новый = тест::байты_файла("Result.dat");
        // An equal size shows that the new session overwrote record 1 in place instead of being
        // appended.
        ASSERT_EQ(новый.size(), журнал.size());
        const Тип_сеанс первый = хранилище::раскодировать_сеанс(std::span(новый.data(), 56));
        EXPECT_EQ(первый.День, с.сеансы.front().день);
        EXPECT_EQ(первый.Остаток,
                  хранилище::раскодировать_деньги(тест::байты_файла("Money.dat")).Остаток);
        // Compares from byte 56 on, the start of record 2. With a single session in the case both
        // ranges are empty and the check holds trivially.
        EXPECT_TRUE(std::equal(новый.begin() + 56, новый.end(), журнал.begin() + 56));
    }
}

// 32767 is the largest value of the 16-bit counter. Undoing at that limit must free the number, so
// that one more session can be entered without a message.
TEST_F(Отмена, полный_журнал_отдаёт_номер_32767_следующему_сеансу) {
    constexpr int полный = 32767;
    std::vector<Тип_сеанс> сеансы(полный, вторник);
    // Makes the last record agree with the 500 in Money.dat. The undo adds its 11.04 to give
    // 511.04, and the 35 of the session entered next leaves 476.04.
    сеансы.back().Остаток = 500;
    тест::записать_файл("Money.dat", тест::байты_денег(500, полный));
    тест::записать_файл("Result.dat", журнал_из(сеансы));
    тест::записать_тарифы(тест::понедельник());
    отменить();
    EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(511.04f, полный - 1));
    EXPECT_EQ(строки_отчета().size(), полный - 1);
    EXPECT_TRUE(сообщения.isEmpty());

    нажать(Отчет11::Возврат);
    учесть({"Понедельник", "17", "00", "19", "00"});
    ASSERT_TRUE(сообщения.isEmpty()) << сообщения.join("\n").toStdString();
    EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(476.04f, полный));
    const Байты журнал = тест::байты_файла("Result.dat");
    ASSERT_EQ(журнал.size(), std::size_t{полный} * 56);
    // Record 32767 starts at 32766 * 56 = 1834896, since records are numbered from 1 and offsets
    // from 0.
    const Тип_сеанс записан =
        хранилище::раскодировать_сеанс(std::span(журнал.data() + std::size_t{полный - 1} * 56, 56));
    EXPECT_EQ(записан.День, "Понедельник");
    EXPECT_EQ(записан.Потрачено, 35.0f);
    к_отчету();
    EXPECT_EQ(строки_отчета().size(), полный);
    EXPECT_TRUE(строки_отчета().last().startsWith("32767 Понедельник"));
}

// Makes one system call fail with EIO, either while the question opens or while the answer is
// carried out, and expects the same outcome: one message, the report still open, and files,
// counter and lines unchanged.
TEST_F(Отмена, сбой_записи_или_чтения_оставляет_всё_как_было) {
    struct Случай {
        const char* что;
        const char* вызов;
        bool при_вопросе;  // the failure comes when the question opens
        const char* описание;
    };
    const Случай случаи[] = {
        {"переименование при записи", "renameat", false,
         "Файл «Money.dat» не записан: ошибка ввода-вывода устройства"},
        {"синхронизация при записи", "fsync", false,
         "Файл «Money.dat» не записан: ошибка ввода-вывода устройства"},
        {"чтение при вопросе", "pread", true,
         "Файл «Money.dat» не прочитан: ошибка ввода-вывода устройства"},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        тест::записать_файл("Money.dat", тест::байты_денег(62.71f, 2));
        тест::записать_файл("Result.dat", журнал_из({понедельник, вторник}));
        к_отчету();
        const QStringList было = строки_отчета();
        {
            // Declared in an inner block so that the fault object is destroyed before the checks
            // below read the files themselves.
            std::optional<тест::Сбой_вызовов> сбой;
            if (с.при_вопросе) сбой.emplace(с.вызов, EIO);
            нажать(Отчет11::ОтменаСеанса);
            if (!с.при_вопросе) {
                // Set up after the question is open, so that the failure falls on carrying out the
                // answer and not on opening the question.
                сбой.emplace(с.вызов, EIO);
                нажать(Вопрос_отмена::Да);
            }
        }
        EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(сбой::номер_для_errno(EIO),
                                                               QString::fromUtf8(с.описание))});
        EXPECT_EQ(видимые(), QStringList{окна::Отчет11::имя});
        EXPECT_FALSE(закончена());
        EXPECT_EQ(строки_отчета(), было);
        EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(62.71f, 2));
        EXPECT_EQ(тест::байты_файла("Result.dat"), журнал_из({понедельник, вторник}));
        // Counts hidden files too: a temporary file left behind by the failed write would make
        // three.
        EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
        EXPECT_EQ(Модуль1().Номер_сеанса, 2);
    }
}

// Goes through the undo twice with keys alone, first declining and then agreeing, so the second
// half starts from the unchanged 62.71 and counter 2.
TEST_F(Отмена, с_клавиатуры_без_мыши) {
    тест::записать_файл("Money.dat", тест::байты_денег(62.71f, 2));
    тест::записать_файл("Result.dat", журнал_из({понедельник, вторник}));
    к_отчету();
    QWidget* отчет = открытое(окна::Отчет11::имя);
    отчет->activateWindow();
    // Keyboard focus belongs to the active window, so focusWidget() below is of use only once
    // activation has happened; the same wait follows each change of window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(отчет));
    ASSERT_TRUE(Отчет11::Возврат()->hasFocus());
    // Back along the band from "Назад": the charts, saving, taking back.
    QStringList пройдено;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        пройдено << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(пройдено,
              (QStringList{Отчет11::Диаграмма, Отчет11::Сохранить, Отчет11::ОтменаСеанса}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    тест::обработать_события();
    QWidget* вопрос = открытое(окна::Вопрос_отмена::имя);
    вопрос->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(вопрос));
    // Enter on the answer ready is "Нет".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    тест::обработать_события();
    EXPECT_EQ(окно(окна::Вопрос_отмена::имя), nullptr);
    EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(62.71f, 2));

    отчет->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(отчет));
    // Puts the focus back on the button directly, as the tab order has been checked above. This
    // time Enter presses it, where Space did before.
    Отчет11::ОтменаСеанса()->setFocus();
    QTest::keyClick(Отчет11::ОтменаСеанса(), Qt::Key_Return);
    тест::обработать_события();
    вопрос = открытое(окна::Вопрос_отмена::имя);
    вопрос->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(вопрос));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Must hold before Space is sent, otherwise the key would press another button and the checks
    // after it would mislead.
    ASSERT_EQ(QApplication::focusWidget(), Вопрос_отмена::Да());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    тест::обработать_события();
    // 62.71 + 11.04 = 73.75 with the counter at 1, which is the state after the first session.
    EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(73.75f, 1));
    EXPECT_EQ(строки_отчета().size(), 1);
}

}  // namespace
