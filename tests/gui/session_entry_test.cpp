// The entry window of a session and the check of what the user typed into it.

#include <QAbstractItemView>

#include "app/module1.h"
#include "common/error_message.h"
#include "common/failure.h"
#include "session_support.h"
#include "windows/credits.h"
#include "windows/entry.h"
#include "windows/help.h"
#include "windows/result.h"

namespace Ввод_данных = окна::Ввод_данных;
namespace Итог = окна::Итог;

namespace {

using тест::Сеанс;
using тест::Сеанс_ввод;

// Expected for an entry whose times can be read but which breaks a rule. Times that cannot be read
// give the message from общее instead, so the two texts tell which stage refused the entry.
const QString Некорректно = QStringLiteral("Данные введены некорректно!");

QString общее(int номер) {
    return тест::общее_сообщение(номер);
}

TEST_F(Сеанс, окно_ввода_открывается_с_семью_днями_и_начальными_значениями_каждый_раз) {
    // The second round is the real check: the first one leaves 18 in the start hour, and the
    // reopened window must show 17 again.
    for (int раз = 1; раз <= 2; ++раз) {
        SCOPED_TRACE(раз);
        к_вводу();
        EXPECT_EQ(видимые(), QStringList{окна::Ввод_данных::имя});
        auto* день = Ввод_данных::День_недели();
        ASSERT_NE(день, nullptr);
        QStringList список;
        for (int i = 0; i < день->count(); ++i) список << день->itemText(i);
        // Comparing whole lists checks the number and the order of the days as well as their
        // names. The order matters to the test that picks a day by its row.
        EXPECT_EQ(список, (QStringList{"Понедельник", "Вторник", "Среда", "Четверг", "Пятница",
                                       "Суббота", "Воскресенье"}));
        EXPECT_EQ(текст(Ввод_данных::День_недели), "Понедельник");
        EXPECT_EQ(текст(Ввод_данных::час_нач), "17");
        EXPECT_EQ(текст(Ввод_данных::мин_нач), "00");
        EXPECT_EQ(текст(Ввод_данных::час_кон), "19");
        EXPECT_EQ(текст(Ввод_данных::мин_кон), "00");
        // Leave as a user does: change a value, account the session, back to the menu.
        набрать(Ввод_данных::час_нач, "18");
        // 18:00 still lies before the untouched end of 19:00, so the entry is accepted and the
        // result window opens. A start hour of 19 would be refused, and the round could not return
        // to the menu.
        нажать(Ввод_данных::OK);
        ASSERT_NE(окно(окна::Итог::имя), nullptr);
        нажать(Итог::Выход);
    }
}

TEST_F(Сеанс, проверка_принимает_только_начало_раньше_конца_в_пределах_суток) {
    struct Случай {
        const char* что;
        Сеанс_ввод ввод;
        bool принят;
    };
    // The cases sit on both sides of each limit: an end of 24:00 passes and 24:01 does not, minute
    // 59,5 passes and 60 does not. A fraction of an hour is not carried over into minutes: 10,9
    // hours would be 654 minutes, before the 659 of 10:59, yet the entry is refused, the start
    // hour 10,9 being above the end hour 10. With 17,5 against 18 the start hour is the smaller
    // one, and the entry passes.
    const Случай случаи[] = {
        {"начальные значения", {}, true},
        {"17:00-17:00", {"Понедельник", "17", "00", "17", "00"}, false},
        {"17:30-17:29", {"Понедельник", "17", "30", "17", "29"}, false},
        {"19:00-17:00", {"Понедельник", "19", "00", "17", "00"}, false},
        {"23:59-24:00", {"Понедельник", "23", "59", "24", "00"}, true},
        {"00:00-24:00", {"Воскресенье", "0", "0", "24", "0"}, true},
        {"23:00-24:01", {"Понедельник", "23", "00", "24", "01"}, false},
        {"конец в 25 часов", {"Понедельник", "17", "00", "25", "00"}, false},
        {"начало в 24 часа", {"Понедельник", "24", "00", "24", "00"}, false},
        {"минута начала 60", {"Понедельник", "17", "60", "19", "00"}, false},
        {"минута конца 60", {"Понедельник", "17", "00", "19", "60"}, false},
        {"минуты 59", {"Вторник", "17", "59", "19", "59"}, true},
        {"минута 59,5", {"Среда", "17", "59,5", "19", "59,5"}, true},
        {"отрицательная минута", {"Понедельник", "17", "-1", "19", "00"}, false},
        {"отрицательный час", {"Понедельник", "-1", "00", "19", "00"}, false},
        {"17,5 часа до 18:00", {"Пятница", "17,5", "0", "18", "0"}, true},
        {"10,9 часа до 10:59", {"Понедельник", "10,9", "0", "10", "59"}, false},
        {"день строчными", {"понедельник", "17", "00", "19", "00"}, false},
        {"день с пробелом впереди", {" Понедельник", "17", "00", "19", "00"}, false},
        {"пустой день", {"", "17", "00", "19", "00"}, false},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        // A refused entry leaves its window open, so the next case types over the old values
        // there. Only after an accepted one, which ends in the result window, must the entry
        // window be opened anew.
        if (!окно(окна::Ввод_данных::имя)) к_вводу();
        // Measured anew for each case, because every accepted case before this one has made the
        // log longer.
        const std::size_t журнал = тест::байты_файла("Result.dat").size();
        сообщения.clear();
        ввести_сеанс(с.ввод);
        if (с.принят) {
            EXPECT_TRUE(сообщения.isEmpty()) << сообщения.join("|").toStdString();
            EXPECT_EQ(видимые(), QStringList{окна::Итог::имя});
            // One session takes one record of 56 bytes, so this growth means that the entry was
            // stored once and not twice.
            EXPECT_EQ(тест::байты_файла("Result.dat").size(), журнал + 56);
            нажать(Итог::Выход);
        } else {
            EXPECT_EQ(сообщения, QStringList{Некорректно});
            // The window stays with the user's values for correction; nothing is stored.
            EXPECT_EQ(видимые(), QStringList{окна::Ввод_данных::имя});
            EXPECT_EQ(текст(Ввод_данных::День_недели), с.ввод.день);
            EXPECT_EQ(текст(Ввод_данных::мин_кон), с.ввод.мин_кон);
            EXPECT_EQ(тест::байты_файла("Result.dat").size(), журнал);
        }
    }
}

TEST_F(Сеанс, время_которое_не_прочесть_даёт_общее_сообщение_раньше_любой_проверки) {
    struct Случай {
        const char* что;
        Сеанс_ввод ввод;
        int номер;
    };
    // Some rows hold two faults, to fix which one is reported. "буквы и неверный день" also has a
    // bad day and a start after the end, yet only the type mismatch may show. 1e39 is numeric but
    // above the largest single, about 3.4e38, hence the overflow. The last two rows pair an
    // overflow with letters: whichever field is read first decides the number, which gives the
    // order start hour, end hour, start minute.
    const Случай случаи[] = {
        {"пустой час начала", {"Понедельник", "", "00", "19", "00"}, сбой::Несоответствие_типа},
        {"пустая минута конца", {"Понедельник", "17", "00", "19", ""}, сбой::Несоответствие_типа},
        {"буквы в минуте конца",
         {"Понедельник", "17", "00", "19", "ab"},
         сбой::Несоответствие_типа},
        {"буквы и неверный день",
         {"понедельник", "19", "00", "17", "ab"},
         сбой::Несоответствие_типа},
        {"за пределом single", {"Понедельник", "1e39", "00", "19", "00"}, сбой::Переполнение},
        // The end hour is read before the start minute.
        {"час конца прежде минуты начала",
         {"Понедельник", "17", "1e39", "x", "00"},
         сбой::Несоответствие_типа},
        {"час начала прежде часа конца",
         {"Понедельник", "1e39", "00", "x", "00"},
         сбой::Переполнение},
    };
    // Opened once for all the cases: a failed reading must keep the window usable, so each case
    // types into the one the previous case left.
    к_вводу();
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        сообщения.clear();
        ввести_сеанс(с.ввод);
        EXPECT_EQ(сообщения, QStringList{общее(с.номер)});
        // The text shown to the user must also stay in the shared module state, not only in the
        // message box.
        EXPECT_EQ(Модуль1().Сообщение_об_ошибке, общее(с.номер));
        EXPECT_EQ(видимые(), QStringList{окна::Ввод_данных::имя});
        EXPECT_EQ(текст(Ввод_данных::мин_кон), с.ввод.мин_кон);
    }
    // Nothing was calculated, so no data file was even opened.
    EXPECT_FALSE(тест::файл_есть("Tariff.dat"));
    EXPECT_FALSE(тест::файл_есть("Money.dat"));
    EXPECT_FALSE(тест::файл_есть("Result.dat"));

    // Corrected, the same window accepts the entry.
    сообщения.clear();
    // The default entry, 17:00 to 19:00, is valid and replaces all the values left by the last
    // failed case.
    ввести_сеанс({});
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(видимые(), QStringList{окна::Итог::имя});
}

TEST_F(Сеанс, неудачное_чтение_оставляет_прочитанное_до_него_и_прежнее_после) {
    к_вводу();
    // Fills the module state with known values through a session that succeeds. They differ from
    // those of the second entry in every field, so each check below can tell an old value from a
    // new one.
    ввести_сеанс({"Вторник", "10", "15", "11", "45"});
    нажать(Итог::Выход);
    к_вводу();
    // Reading stops at "abc" in the end hour. The day and the start hour have been stored by then;
    // the minutes 30 and 50 are valid but come later in the order and are never taken.
    ввести_сеанс({"Среда", "12", "30", "abc", "50"});
    const auto& м = Модуль1();
    EXPECT_EQ(м.День_сеанса, "Среда");
    EXPECT_EQ(м.Час_начала, 12.0f);
    // From here on the values are those of the first session: 11, 15 and 45.
    EXPECT_EQ(м.Час_конца, 11.0f);
    EXPECT_EQ(м.Мин_начала, 15.0f);
    EXPECT_EQ(м.Мин_конца, 45.0f);
}

TEST_F(Сеанс, enter_в_любом_поле_нажимает_ok) {
    const char* поля[] = {"День_недели", "час_нач", "мин_нач", "час_кон", "мин_кон"};
    к_вводу();
    for (const char* поле : поля) {
        SCOPED_TRACE(поле);
        сообщения.clear();
        // Start and end are equal, so "ok" refuses the entry and leaves the window open for the
        // next field. Exactly one message per round shows that Enter pressed the button once.
        заполнить({"Понедельник", "17", "00", "17", "00"});
        QWidget* о = окно(окна::Ввод_данных::имя);
        QWidget* куда = о->findChild<QLineEdit*>(поле);
        // The day is a combo box, so the search for a line edit of that name finds nothing, and
        // the key goes to the text field inside the box.
        if (!куда) куда = о->findChild<QComboBox*>(поле)->lineEdit();
        QTest::keyClick(куда, Qt::Key_Return);
        тест::обработать_события();
        EXPECT_EQ(сообщения, QStringList{Некорректно});
    }
    // Enter takes the day as typed, just as the button does.
    сообщения.clear();
    заполнить({"понедельник", "17", "00", "19", "00"});
    QTest::keyClick(Ввод_данных::День_недели()->lineEdit(), Qt::Key_Return);
    тест::обработать_события();
    EXPECT_EQ(сообщения, QStringList{Некорректно});

    сообщения.clear();
    заполнить({});
    // Key_Enter is the key of the numeric keypad, which Qt tells apart from the Key_Return used
    // above; both have to work. This time the entry is valid, so the result window opens.
    QTest::keyClick(Ввод_данных::мин_кон(), Qt::Key_Enter);
    тест::обработать_события();
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(видимые(), QStringList{окна::Итог::имя});
}

// The day box has the real focus, as when a person types into it: the day is
// read exactly as typed whichever way the box is left, as Enter, as Tab and
// then "ok", as a click on "ok" that takes the focus from it.
TEST_F(Сеанс, день_читается_как_набран_чем_бы_ни_покинуть_поле) {
    enum class Как { Enter, Tab_и_ok, Щелчок_по_ok };
    struct Случай {
        const char* набрано;
        bool принят;
    };
    // The refused texts are near misses: wrong case, a beginning only, a trailing space. Qt's
    // usual case-insensitive completion in an editable combo box could turn some of them into a
    // day from the list, and a wrong entry would then pass.
    const Случай случаи[] = {
        {"понедельник", false}, {"Сре", false},  {"Среда ", false},
        {"ВТОРНИК", false},     {"Среда", true}, {"Воскресенье", true},
    };
    for (const Как как : {Как::Enter, Как::Tab_и_ok, Как::Щелчок_по_ok}) {
        for (const Случай& с : случаи) {
            SCOPED_TRACE(testing::Message() << с.набрано << ", способ " << static_cast<int>(как));
            // Each combination needs a fresh start: the check that Result.dat does not exist would
            // fail if the file of an earlier accepted case were still there.
            новый_случай();
            к_вводу();
            QWidget* о = открытое(окна::Ввод_данных::имя);
            // The list holds the focus for its text field, which edits the text.
            QComboBox* день = Ввод_данных::День_недели();
            о->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(о));
            день->setFocus(Qt::MouseFocusReason);
            // Focus may arrive only after further events, so it is polled for up to 100 waits of 5
            // ms, about half a second, before the assertion decides.
            for (int i = 0; i < 100 && QApplication::focusWidget() != день; ++i) QTest::qWait(5);
            ASSERT_EQ(QApplication::focusWidget(), день);

            // Typed key by key into the focused box, over the text it opened with.
            QTest::keyClick(день, Qt::Key_A, Qt::ControlModifier);
            // Ctrl+A has selected the initial day. Without removing it, the typed text could join
            // "Понедельник" instead of replacing it.
            QTest::keyClick(день, Qt::Key_Delete);
            тест::напечатать(QApplication::focusWidget(), QString::fromUtf8(с.набрано));
            // Checked before the box is left, so a change made while typing is told apart from one
            // made on leaving.
            EXPECT_EQ(день->currentText(), QString::fromUtf8(с.набрано));
            switch (как) {
                case Как::Enter:
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    break;
                case Как::Tab_и_ok:
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    // Makes sure the focus really moved, so that whatever the box does on losing
                    // it has happened before the click.
                    EXPECT_NE(QApplication::focusWidget(), день);
                    QTest::mouseClick(Ввод_данных::OK(), Qt::LeftButton);
                    break;
                case Как::Щелчок_по_ok:
                    QTest::mouseClick(Ввод_данных::OK(), Qt::LeftButton);
                    break;
            }
            тест::обработать_события();
            // Holds for refused days too: the day is stored as read, and only then checked.
            EXPECT_EQ(Модуль1().День_сеанса, QString::fromUtf8(с.набрано));
            if (с.принят) {
                EXPECT_TRUE(сообщения.isEmpty());
                EXPECT_EQ(видимые(), QStringList{окна::Итог::имя});
            } else {
                EXPECT_EQ(сообщения, QStringList{Некорректно});
                EXPECT_EQ(видимые(), QStringList{окна::Ввод_данных::имя});
                EXPECT_EQ(текст(Ввод_данных::День_недели), QString::fromUtf8(с.набрано));
                EXPECT_FALSE(тест::файл_есть("Result.dat"));
            }
        }
    }
}

// The list of days still drops down, and a day picked from it is the day read.
TEST_F(Сеанс, день_выбранный_из_списка_принимается) {
    к_вводу();
    QComboBox* день = Ввод_данных::День_недели();
    QWidget* о = открытое(окна::Ввод_данных::имя);
    о->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(о));
    // Leaves an unfinished day in the box, so the pick has to replace typed text and not just the
    // initial value.
    набрать(Ввод_данных::День_недели, "пят");
    день->showPopup();
    QAbstractItemView* список = день->view();
    ASSERT_TRUE(список->isVisible());
    // Rows count from zero, so 4 is the fifth day, Пятница.
    const QModelIndex пятница = список->model()->index(4, 0);
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // list itself.
    QTest::mouseClick(список->viewport(), Qt::LeftButton, {}, список->visualRect(пятница).center());
    тест::обработать_события();
    EXPECT_FALSE(список->isVisible());
    EXPECT_EQ(текст(Ввод_данных::День_недели), "Пятница");

    нажать(Ввод_данных::OK);
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(видимые(), QStringList{окна::Итог::имя});
    EXPECT_EQ(Модуль1().День_сеанса, "Пятница");
}

TEST_F(Сеанс, tab_идёт_по_окну_ввода_сверху_вниз_и_слева_направо) {
    к_вводу();
    QWidget* о = окно(окна::Ввод_данных::имя);
    QStringList порядок;
    // The walk starts at a caption, which is not expected in the result itself; it serves as the
    // mark where the circle closes.
    QWidget* w = Ввод_данных::День();
    ASSERT_NE(w, nullptr);
    do {
        // The focus chain also holds widgets that Tab skips and inner parts of controls, such as
        // the text field of the combo box. Only named direct children of the window that accept
        // Tab are counted.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() &&
            w->parentWidget() == о) {
            порядок << w->objectName();
        }
        // The chain is circular, so the loop ends on coming back to the starting caption. The test
        // is at the bottom because the walk begins on that same widget.
        w = w->nextInFocusChain();
    } while (w && w != Ввод_данных::День());
    // The captions over the boxes are passed by: they take no focus.
    EXPECT_EQ(порядок,
              (QStringList{Ввод_данных::День_недели, Ввод_данных::час_нач, Ввод_данных::мин_нач,
                           Ввод_данных::час_кон, Ввод_данных::мин_кон, Ввод_данных::OK,
                           Ввод_данных::Фигу_вам, Ввод_данных::CommandButton1}));
}

TEST_F(Сеанс, справка_и_права_открываются_поверх_окна_ввода) {
    struct Случай {
        const Ввод_данных::Кнопка& кнопка;
        QString окно;
    };
    for (const Случай& с : {Случай{Ввод_данных::CommandButton1, окна::Справка::имя},
                            Случай{Ввод_данных::Фигу_вам, окна::Права::имя}}) {
        SCOPED_TRACE(с.кнопка.имя().toStdString());
        к_вводу();
        // Differs from the initial 17, so finding 9 again after the other window closes proves
        // that the entry window was kept and not reopened.
        набрать(Ввод_данных::час_нач, "9");
        нажать(с.кнопка);
        // Both windows are visible: the second one opens in addition to the entry window and does
        // not replace it.
        EXPECT_EQ(видимые(), (QStringList{окна::Ввод_данных::имя, с.окно}));
        открытое(с.окно)->close();
        тест::обработать_события();
        EXPECT_EQ(видимые(), QStringList{окна::Ввод_данных::имя});
        EXPECT_EQ(текст(Ввод_данных::час_нач), "9");
        // Closing the second window leaves the entry window open, so it is unloaded and the menu
        // shown, to let the next round start from there.
        формы::выгрузить(окна::Ввод_данных::имя);
        Показ_меню();
    }
}

TEST_F(Сеанс, надписи_над_полями_ничего_не_делают) {
    к_вводу();
    for (const char* кнопка : {"День", "Время88", "начало", "конец"}) {
        SCOPED_TRACE(кнопка);
        нажать(окна::Ввод_данных::имя, кнопка);
        EXPECT_EQ(видимые(), QStringList{окна::Ввод_данных::имя});
        EXPECT_TRUE(сообщения.isEmpty());
    }
    // Checked once after all four captions, since a session stored by any of them would have left
    // the log behind.
    EXPECT_FALSE(тест::файл_есть("Result.dat"));
}

}  // namespace
