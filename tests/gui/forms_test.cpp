// The forms layer: windows built from tables, and what becomes of a failure that
// reaches a click handler.

#include <QLabel>
#include <QPushButton>

#include "app/module1.h"
#include "common/failure.h"
#include "support.h"

namespace {

using тест::GUI;
using формы::Вид;

const QString проба = QStringLiteral("Проба");

// What the test button of the window does this time.
std::function<void()>& обработчик_пробы() {
    static std::function<void()> о;
    return о;
}

// A small window of the table kind, registered once for these tests.
QWidget* создать_пробу() {
    static const формы::Окно таблица{
        проба,
        QStringLiteral("Проба окна"),
        50.8,
        25.4,
        QColor("#FFFFC0"),
        {
            {.вид = Вид::Кнопка,
             .имя = "Кнопка1",
             .надпись = "Первая\nвторая",
             .место = {2.54, 2.54, 25.4, 12.7},
             .фон = QColor("#80FF80"),
             .щелчок =
                 [] {
                     обработчик_пробы()
                     ();
                 },
             .по_умолчанию = true},
            {Вид::Поле, "Поле1", "17", {30.0, 2.54, 15.0, 8.5}, QColor("#FF0000")},
            {Вид::Надпись, "Надпись1", "Текст", {2.54, 16.0, 25.4, 5.0}, {}, QColor("#FF0000")},
        },
    };
    return формы::построить(таблица);
}

class Формы : public GUI {
  protected:
    void SetUp() override {
        GUI::SetUp();
        формы::зарегистрировать(проба, создать_пробу);
    }
    void TearDown() override {
        GUI::TearDown();
        обработчик_пробы() = {};
    }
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
    EXPECT_EQ(w->height(), qRound(dpi));

    auto* кнопка = w->findChild<QPushButton*>("Кнопка1");
    ASSERT_NE(кнопка, nullptr);
    EXPECT_EQ(кнопка->text(), "Первая\nвторая");
    EXPECT_EQ(кнопка->geometry(),
              QRect(qRound(dpi / 10), qRound(dpi / 10), qRound(dpi), qRound(dpi / 2)));
    EXPECT_EQ(кнопка->palette().color(QPalette::Button), QColor("#80FF80"));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor("#FFFFC0"));
    EXPECT_EQ(w->findChild<QLineEdit*>("Поле1")->text(), "17");
    EXPECT_EQ(w->findChild<QLineEdit*>("Поле1")->palette().color(QPalette::Base),
              QColor("#FF0000"));
    EXPECT_EQ(w->findChild<QLabel*>("Надпись1")->palette().color(QPalette::WindowText),
              QColor("#FF0000"));
}

TEST_F(Формы, enter_в_поле_нажимает_кнопку_по_умолчанию) {
    int нажатий = 0;
    QWidget* w = показать_пробу([&] { ++нажатий; });
    QTest::keyClick(w->findChild<QLineEdit*>("Поле1"), Qt::Key_Return);
    EXPECT_EQ(нажатий, 1);
}

TEST_F(Формы, в_поле_печатается_кириллица) {
    показать_пробу([] {});
    ввести(проба, "Поле1", " Среда 2,5");
    EXPECT_EQ(текст(проба, "Поле1"), " Среда 2,5");
}

TEST_F(Формы, неперехваченный_сбой_показывает_номер_и_описание_и_заканчивает_программу) {
    struct Случай {
        const char* что;
        std::function<void()> обработчик;
        QString ожидаемое;
    };
    const Случай случаи[] = {
        {"сбой с номером", [] { throw Сбой(сбой::Путь_не_найден); },
         "Ошибка выполнения номер 76:\nПуть не найден\n\nПрограмма будет закрыта."},
        {"чужое исключение", [] { throw std::runtime_error("x"); },
         "Ошибка выполнения номер 51:\nx\n\nПрограмма будет закрыта."},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        формы::сбросить_окончание();
        сообщения.clear();
        показать_пробу(с.обработчик);
        нажать(проба, "Кнопка1");
        EXPECT_EQ(сообщения, QStringList{с.ожидаемое});
        EXPECT_TRUE(закончена());
        EXPECT_TRUE(видимые().isEmpty());
    }
}

TEST_F(Формы, защищённая_процедура_показывает_общее_сообщение_и_продолжает_работу) {
    показать_пробу([] { под_защитой([] { throw Сбой(сбой::Несоответствие_типа); }); });
    нажать(проба, "Кнопка1");
    const QString ожидаемое =
        тест::общее_сообщение(сбой::Несоответствие_типа, QStringLiteral("Несоответствие типа"));
    EXPECT_EQ(сообщения, QStringList{ожидаемое});
    EXPECT_EQ(Модуль1().Сообщение_об_ошибке, ожидаемое);
    EXPECT_FALSE(закончена());
    EXPECT_EQ(видимые(), QStringList{проба});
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
    const Случай случаи[] = {
        {"нет элемента", [] { формы::элемент<QLineEdit>(проба, "Поле2"); }, {"Проба", "Поле2"}},
        {"элемент другого вида",
         [] { формы::элемент<QPushButton>(проба, "Поле1"); },
         {"Проба", "Поле1"}},
        {"окно не открыто", [] { формы::элемент<QLineEdit>("Нет_окна", "Поле1"); }, {"Нет_окна"}},
        {"по имени окна",
         [] { формы::Элемент_окна<QLabel>(проба, "Надпись2")(); },
         {"Проба", "Надпись2"}},
    };
    показать_пробу([] {});
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        try {
            с.искать();
            ADD_FAILURE() << "нет сбоя";
        } catch (const Сбой& сб) {
            EXPECT_EQ(сб.номер(), сбой::Внутренняя_ошибка);
            EXPECT_TRUE(сб.описание().startsWith(сбой::описание(сбой::Внутренняя_ошибка)));
            for (const QString& имя : с.в_описании) {
                EXPECT_TRUE(сб.описание().contains(имя)) << сб.описание().toStdString();
            }
        }
    }
    // A guarded procedure reports it with the common message, and the window stays.
    сообщения.clear();
    обработчик_пробы() = [] { под_защитой([] { формы::элемент<QLineEdit>(проба, "Поле2"); }); };
    нажать(проба, "Кнопка1");
    EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(
                             51, "Внутренняя ошибка: в окне Проба нет элемента Поле2")});
    EXPECT_EQ(видимые(), QStringList{проба});
    EXPECT_FALSE(закончена());
}

}  // namespace
