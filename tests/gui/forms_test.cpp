// The forms layer: windows built from tables, and what becomes of a failure that
// reaches a click handler.

#include <QLabel>
#include <QPushButton>

#include "app/module1.h"
#include "common/failure.h"
#include "support.h"
#include "windows/clear_question.h"
#include "windows/menu.h"

namespace {

using тест::GUI;
using формы::Вид;

const QString проба = QStringLiteral("Проба");
// The type argument fixes the widget class, and the same constant serves as the element's name in
// the table and in findChild, so the two can't drift apart.
const формы::Элемент_окна<QPushButton> Кнопка1{проба, QStringLiteral("Кнопка1")};
const формы::Элемент_окна<QLineEdit> Поле1{проба, QStringLiteral("Поле1")};
const формы::Элемент_окна<QLabel> Надпись1{проба, QStringLiteral("Надпись1")};

// What the test button of the window does this time.
std::function<void()>& обработчик_пробы() {
    // Created on first use and shared by every test here, so whatever one test stores stays until
    // it is replaced or cleared.
    static std::function<void()> о;
    return о;
}

// A small window of the table kind, registered once for these tests.
QWidget* создать_пробу() {
    // Built on the first call and kept, so later calls construct new widgets from the same table.
    // Nothing that differs between tests may be stored in it; the click action is reached through
    // обработчик_пробы() for that reason.
    static const формы::Окно таблица{
        .имя = проба,
        .заголовок = QStringLiteral("Проба окна"),
        .ширина = 50.8,
        .высота = 25.4,
        .фон = QColor("#FFFFC0"),
        .элементы =
            {
                {.вид = Вид::Кнопка,
                 .имя = Кнопка1,
                 .надпись = "Первая\nвторая",
                 .место = {2.54, 2.54, 25.4, 12.7},
                 .фон = QColor("#80FF80"),
                 .щелчок =
                     [] {
                         // The handler is fetched at the moment of the click, not when the table
                         // is built. An empty one would throw std::bad_function_call here, so a
                         // test sets it before pressing the button.
                         обработчик_пробы()
                         ();
                     },
                 .по_умолчанию = true},
                {.вид = Вид::Поле,
                 .имя = Поле1,
                 .надпись = "17",
                 .место = {30.0, 2.54, 15.0, 8.5},
                 .фон = QColor("#FF0000")},
                {.вид = Вид::Надпись,
                 .имя = Надпись1,
                 .надпись = "Текст",
                 .место = {2.54, 16.0, 25.4, 5.0},
                 .цвет = QColor("#FF0000")},
            },
    };
    return формы::построить(таблица);
}

class Формы : public GUI {
  protected:
    // Runs before each test, after the base fixture is ready, so проба can be shown by name in
    // every test body.
    void SetUp() override {
        GUI::SetUp();
        формы::зарегистрировать(проба, создать_пробу);
    }
    // The handler is dropped because it may hold references to locals of a finished test, such as
    // the click counter; no later click may reach it.
    void TearDown() override {
        GUI::TearDown();
        обработчик_пробы() = {};
    }
    // The handler is stored before the window is shown, so the button has its action from the
    // start.
    QWidget* показать_пробу(std::function<void()> обработчик) {
        обработчик_пробы() = std::move(обработчик);
        return формы::показать(проба);
    }
};

TEST_F(Формы, таблица_задаёт_имена_надписи_цвета_и_места_в_миллиметрах) {
    QWidget* w = показать_пробу([] {});
    EXPECT_EQ(w->objectName(), проба);
    EXPECT_EQ(w->windowTitle(), "Проба окна");
    // 50.8 mm are two inches: 192 pixels at 96 DPI, whatever DPI the screen has.
    const double dpi = w->screen()->logicalDotsPerInch();
    EXPECT_EQ(w->width(), qRound(2 * dpi));
    // 25.4 mm is one inch, so the height equals the DPI itself.
    EXPECT_EQ(w->height(), qRound(dpi));

    auto* кнопка = w->findChild<QPushButton*>(Кнопка1);
    ASSERT_NE(кнопка, nullptr);
    EXPECT_EQ(кнопка->text(), "Первая\nвторая");
    // 2.54 mm is a tenth of an inch and 12.7 mm is half of one. At 96 DPI the button stands at 10,
    // 10 (9.6 rounded) and measures 96 by 48.
    EXPECT_EQ(кнопка->geometry(),
              QRect(qRound(dpi / 10), qRound(dpi / 10), qRound(dpi), qRound(dpi / 2)));
    // The table's .фон lands in a different palette role for each kind: Button for a button,
    // Window for the window, Base for a field. The label's .цвет goes to WindowText.
    EXPECT_EQ(кнопка->palette().color(QPalette::Button), QColor("#80FF80"));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor("#FFFFC0"));
    EXPECT_EQ(w->findChild<QLineEdit*>(Поле1)->text(), "17");
    EXPECT_EQ(w->findChild<QLineEdit*>(Поле1)->palette().color(QPalette::Base), QColor("#FF0000"));
    EXPECT_EQ(w->findChild<QLabel*>(Надпись1)->palette().color(QPalette::WindowText),
              QColor("#FF0000"));
}

TEST_F(Формы, enter_в_поле_нажимает_кнопку_по_умолчанию) {
    int нажатий = 0;
    QWidget* w = показать_пробу([&] { ++нажатий; });
    // The key goes to the field, not to the button; the click comes from .по_умолчанию in the
    // table. The count must be exactly one, so a doubled click fails too.
    QTest::keyClick(w->findChild<QLineEdit*>(Поле1), Qt::Key_Return);
    EXPECT_EQ(нажатий, 1);
}

TEST_F(Формы, в_поле_печатается_кириллица) {
    показать_пробу([] {});
    // The leading space and the comma must survive typing as well as the letters.
    ввести(Поле1, " Среда 2,5");
    EXPECT_EQ(текст(Поле1), " Среда 2,5");
}

TEST_F(Формы, неперехваченный_сбой_показывает_номер_и_описание_и_заканчивает_программу) {
    struct Случай {
        const char* что;
        std::function<void()> обработчик;
        QString ожидаемое;
    };
    // A Сбой keeps its own number, here 76. Any other standard exception is reported as 51, with
    // its what() text in place of the description.
    const Случай случаи[] = {
        {"сбой с номером", [] { throw Сбой(сбой::Путь_не_найден); },
         "Ошибка выполнения номер 76:\nПуть не найден\n\nПрограмма будет закрыта."},
        {"чужое исключение", [] { throw std::runtime_error("x"); },
         "Ошибка выполнения номер 51:\nx\n\nПрограмма будет закрыта."},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        // Both the ended state and the message list outlast a pass of the loop. Without the reset
        // the second case would find the first one's message and could pass закончена() on its
        // result.
        формы::сбросить_окончание();
        сообщения.clear();
        показать_пробу(с.обработчик);
        нажать(Кнопка1);
        // Comparing the whole list proves that one message appeared, not merely that the expected
        // one is among them.
        EXPECT_EQ(сообщения, QStringList{с.ожидаемое});
        EXPECT_TRUE(закончена());
        EXPECT_TRUE(видимые().isEmpty());
    }
}

TEST_F(Формы, защищённая_процедура_показывает_общее_сообщение_и_продолжает_работу) {
    // The exception is caught inside the handler by под_защитой and so never gets to the forms
    // layer, which would end the program.
    показать_пробу([] { под_защитой([] { throw Сбой(сбой::Несоответствие_типа); }); });
    нажать(Кнопка1);
    const QString ожидаемое =
        тест::общее_сообщение(сбой::Несоответствие_типа, QStringLiteral("Несоответствие типа"));
    EXPECT_EQ(сообщения, QStringList{ожидаемое});
    // The text shown is also left in the module's state, where other code can read it.
    EXPECT_EQ(Модуль1().Сообщение_об_ошибке, ожидаемое);
    EXPECT_FALSE(закончена());
    EXPECT_EQ(видимые(), QStringList{проба});
}

// A window opened over another stands in its middle, whether it opens at once
// or was loaded and filled first; one the user has already placed stays there.
TEST_F(Формы, окно_над_другим_посередине_загружено_ли_оно_заранее) {
    в_меню();
    QWidget* вопрос = формы::показать_над(окна::Вопрос_удаление::имя, окна::Меню::имя);
    тест::обработать_события();
    // The place found by opening at once is kept as the expected value for the window loaded in
    // advance.
    const QPoint посередине = вопрос->pos();
    EXPECT_EQ(QRect(посередине, вопрос->size()).center(),
              открытое(окна::Меню::имя)->frameGeometry().center());
    // Unloading first makes the second half start from a window that has not been shown or placed
    // yet.
    формы::выгрузить(окна::Вопрос_удаление::имя);
    тест::обработать_события();

    QWidget* загруженный = формы::загрузить(окна::Вопрос_удаление::имя);
    окна::Вопрос_удаление::Вопрос.в(загруженный)->setText(QStringLiteral("Заполнено заранее"));
    формы::показать_над(окна::Вопрос_удаление::имя, окна::Меню::имя);
    тест::обработать_события();
    EXPECT_EQ(загруженный->pos(), посередине);

    // The shift stands in for the user dragging the window. Showing it again must leave it 40 and
    // 30 pixels off the middle.
    загруженный->move(посередине + QPoint(40, 30));
    формы::показать_над(окна::Вопрос_удаление::имя, окна::Меню::имя);
    тест::обработать_события();
    EXPECT_EQ(загруженный->pos(), посередине + QPoint(40, 30));
}

// A window or control looked up and missing, or of another kind than asked for,
// is failure 51 naming it, wherever it is looked up: a misspelt or mistyped name
// shows on the first use, never as a null pointer or an empty text.
TEST_F(Формы, недостающее_окно_или_элемент_это_сбой_51_с_именем) {
    struct Случай {
        const char* что;
        std::function<void()> искать;
        QStringList в_описании;
    };
    // Поле1 exists but is a QLineEdit, so asking for a QPushButton must fail like a missing name.
    // The last case takes the other route, calling the element constant itself.
    const Случай случаи[] = {
        {"нет элемента", [] { формы::элемент<QLineEdit>(проба, "Поле2"); }, {"Проба", "Поле2"}},
        {"элемент другого вида",
         [] { формы::элемент<QPushButton>(проба, Поле1); },
         {"Проба", "Поле1"}},
        {"окно не открыто", [] { формы::элемент<QLineEdit>("Нет_окна", Поле1); }, {"Нет_окна"}},
        {"по имени окна",
         [] { формы::Элемент_окна<QLabel>(проба, "Надпись2")(); },
         {"Проба", "Надпись2"}},
    };
    // The window must be open, or the cases about elements would fail for want of the window
    // instead.
    показать_пробу([] {});
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        try {
            с.искать();
            // Reached only if the lookup returned. This failure does not stop the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "нет сбоя";
        } catch (const Сбой& сб) {
            EXPECT_EQ(сб.номер(), сбой::Внутренняя_ошибка);
            // The description starts with the standard text for 51 and the names follow it, so
            // both parts are checked separately.
            EXPECT_TRUE(сб.описание().startsWith(сбой::описание(сбой::Внутренняя_ошибка)));
            for (const QString& имя : с.в_описании) {
                EXPECT_TRUE(сб.описание().contains(имя)) << сб.описание().toStdString();
            }
        }
    }
    // A guarded procedure reports it with the common message, and the window stays.
    сообщения.clear();
    // The open window takes the new handler without being rebuilt, since its button asks for the
    // handler at each click.
    обработчик_пробы() = [] { под_защитой([] { формы::элемент<QLineEdit>(проба, "Поле2"); }); };
    нажать(Кнопка1);
    EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(
                             51, "Внутренняя ошибка: в окне Проба нет элемента Поле2")});
    EXPECT_EQ(видимые(), QStringList{проба});
    EXPECT_FALSE(закончена());
}

}  // namespace
