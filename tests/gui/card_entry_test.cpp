// The card value window: the balance shown from Money.dat, a typed value stored
// with the session counter kept, and the refusals that leave everything as it was.

#include <QDir>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "common/failure.h"
#include "support.h"
#include "windows/card.h"
#include "windows/menu.h"

namespace Ввод_кредита = окна::Ввод_кредита;
namespace Меню = окна::Меню;

namespace {

using тест::Байты;

// Money.dat with a balance of 37.5 and five sessions in the log.
const Байты остаток_37_5_сеансов_5 = {0x00, 0x00, 0x16, 0x42, 0x05, 0x00};

class Карта : public тест::GUI {
  protected:
    // From the start of the program to the card value window, through the menu.
    void открыть_окно() {
        в_меню();
        нажать(Меню::Кредит);
    }
    // Needs the menu to be on screen already, so it serves for a second visit within one run; the
    // first goes through открыть_окно.
    void снова_из_меню() { нажать(Меню::Кредит); }
    // The box is looked up on each call, because a saved or cancelled window is gone and the next
    // visit has to find the new one.
    QLineEdit* поле() const { return Ввод_кредита::Кредит2(); }
};

TEST_F(Карта, окно_стоимости_карты_устроено_для_ввода_одного_числа) {
    открыть_окно();
    QWidget* о = окно(окна::Ввод_кредита::имя);
    ASSERT_NE(о, nullptr);
    EXPECT_EQ(о->windowTitle(), "Введите стоимость карты");
    EXPECT_EQ(видимые(), QStringList{окна::Ввод_кредита::имя});

    auto* вопр = Ввод_кредита::вопр();
    auto* поле_ = поле();
    auto* нет = Ввод_кредита::нет();
    auto* да = Ввод_кредита::да();
    // Stops the test here if a widget is missing, since the checks below dereference all four.
    ASSERT_TRUE(вопр && поле_ && нет && да);
    EXPECT_EQ(вопр->text(), "Стоимость карты");
    // Masking tests the horizontal flag alone, so the vertical alignment is free to change.
    EXPECT_TRUE(вопр->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(нет->text(), "Отмена");
    EXPECT_EQ(да->text(), "Сохранить");
    EXPECT_TRUE(да->isDefault());

    // Top to bottom: the caption, the box across the window, the two buttons side by side.
    EXPECT_LT(вопр->geometry().bottom(), поле_->y());
    EXPECT_LT(поле_->geometry().bottom(), нет->y());
    EXPECT_EQ(нет->y(), да->y());
    EXPECT_LT(нет->geometry().right(), да->x());
    // Multiplying before dividing keeps the integer arithmetic meaningful: a window 400 wide needs
    // a box wider than 360.
    EXPECT_GT(поле_->width(), о->width() * 9 / 10);
    EXPECT_TRUE(поле_->font().bold());
    EXPECT_NEAR(поле_->font().pointSizeF(), 24, 0.5);

    // Tab goes from the box to "Отмена", then to "Сохранить".
    о->activateWindow();
    // Qt reports a focus widget only while a window of the application is active, so the window is
    // activated first and the events are run before the focus is read.
    поле_->setFocus();
    тест::обработать_события();
    ASSERT_EQ(QApplication::focusWidget(), поле_);
    QTest::keyClick(поле_, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), нет);
    QTest::keyClick(нет, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), да);
}

TEST_F(Карта, окно_показывает_остаток_из_файла_в_формате_пользователя) {
    struct Случай {
        const char* что;
        // An empty optional means Money.dat does not exist when the window opens; that case
        // expects "0" in the box and zeros in memory.
        std::optional<Байты> файл;
        QLocale локаль;
        QString показано;
        std::int16_t сеансов;
        float остаток;
    };
    const QLocale ру(QLocale::Russian, QLocale::Russia);
    const QLocale си = QLocale::c();
    const Случай случаи[] = {
        {"нет файла", std::nullopt, ру, "0", 0, 0.0f},
        {"дробный остаток", остаток_37_5_сеансов_5, ру, "37,5", 5, 37.5f},
        {"дробный остаток, точка", остаток_37_5_сеансов_5, си, "37.5", 5, 37.5f},
        {"отрицательный", Байты{0x00, 0x00, 0xDC, 0xC2, 0x0C, 0x00}, ру, "-110", 12, -110.0f},
        {"меньше единицы", Байты{0x00, 0x00, 0x40, 0x3F, 0x01, 0x00}, ру, "0,75", 1, 0.75f},
        {"копейки", Байты{0xA4, 0x70, 0x45, 0x41, 0x02, 0x00}, ру, "12,34", 2, 12.34f},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        // The locale is set before the window opens because the balance is turned into text at
        // that moment; the object stays in scope for the whole pass.
        тест::Локаль локаль(с.локаль);
        if (с.файл) тест::записать_файл("Money.dat", *с.файл);

        открыть_окно();
        EXPECT_EQ(текст(Ввод_кредита::Кредит2), с.показано);
        EXPECT_EQ(видимые(), QStringList{окна::Ввод_кредита::имя});
        EXPECT_EQ(Модуль1().Номер_сеанса, с.сеансов);
        // Exact comparison of singles works here because each expected literal rounds to the very
        // bits in the file: 12.34f is A4 70 45 41.
        EXPECT_EQ(Модуль1().Остаток_денег, с.остаток);
        // Showing only reads; a missing file is left behind empty.
        EXPECT_TRUE(тест::файл_есть("Money.dat"));
        EXPECT_EQ(тест::байты_файла("Money.dat"), с.файл.value_or(Байты{}));
        EXPECT_TRUE(сообщения.isEmpty());
    }
}

TEST_F(Карта, сохранение_заменяет_остаток_и_оставляет_счётчик_сеансов) {
    struct Случай {
        const char* что;
        std::optional<Байты> было;
        QLocale локаль;
        QString набрано;
        // The full file after saving: the first four bytes come from the typed value, the last two
        // from the old file, or are 0 if there was none. Typing "100" over 37.5 with 5 sessions
        // gives 00 00 C8 42 05 00.
        Байты стало;
        float остаток;
        QString показано_снова;
    };
    const QLocale ру(QLocale::Russian, QLocale::Russia);
    const Байты было = остаток_37_5_сеансов_5;
    const Случай случаи[] = {
        {"первая карта",
         std::nullopt,
         ру,
         "37,5",
         {0x00, 0x00, 0x16, 0x42, 0x00, 0x00},
         37.5f,
         "37,5"},
        {"новая карта", было, ру, "100", {0x00, 0x00, 0xC8, 0x42, 0x05, 0x00}, 100.0f, "100"},
        {"без карты", было, ру, "0", {0x00, 0x00, 0x00, 0x00, 0x05, 0x00}, 0.0f, "0"},
        {"отрицательная", было, ру, "-20", {0x00, 0x00, 0xA0, 0xC1, 0x05, 0x00}, -20.0f, "-20"},
        {"пробелы вокруг",
         было,
         ру,
         "  12,34 ",
         {0xA4, 0x70, 0x45, 0x41, 0x05, 0x00},
         12.34f,
         "12,34"},
        {"точка", было, QLocale::c(), "37.5", {0x00, 0x00, 0x16, 0x42, 0x05, 0x00}, 37.5f, "37.5"},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        тест::Локаль локаль(с.локаль);
        if (с.было) тест::записать_файл("Money.dat", *с.было);

        открыть_окно();
        ввести(Ввод_кредита::Кредит2, с.набрано);
        нажать(Ввод_кредита::да);
        EXPECT_TRUE(сообщения.isEmpty()) << сообщения.join("\n").toStdString();
        EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
        EXPECT_EQ(окно(окна::Ввод_кредита::имя), nullptr);
        EXPECT_EQ(тест::байты_файла("Money.dat"), с.стало);
        EXPECT_EQ(Модуль1().Остаток_денег, с.остаток);
        // Byte 4 is the low half of the little-endian counter. It equals the whole counter only
        // while the high byte is 0, so a case with more than 255 sessions would need both bytes.
        EXPECT_EQ(Модуль1().Номер_сеанса, с.стало[4]);

        снова_из_меню();
        // Opening the window again shows the value in its normal form, so "  12,34 " comes back
        // without the spaces.
        EXPECT_EQ(текст(Ввод_кредита::Кредит2), с.показано_снова);
    }
}

TEST_F(Карта, сохранение_без_правки_оставляет_остаток_прежним) {
    // The shown text reads back as the same single, also in the exponent form.
    const Байты остатки[] = {
        остаток_37_5_сеансов_5,
        {0xA4, 0x70, 0x45, 0xC1, 0x03, 0x00},  // -12.34
        {0xBD, 0x37, 0x86, 0x35, 0x01, 0x00},  // 1E-06
        {0xEC, 0x78, 0xAD, 0x60, 0x01, 0x00},  // 1E+20
        {0x9E, 0xC9, 0x7F, 0x7F, 0x01, 0x00},  // 3.4E+38
    };
    for (const Байты& было : остатки) {
        // These cases have no names, so the trace prints the bytes themselves.
        SCOPED_TRACE(::testing::PrintToString(было));
        новый_случай();
        тест::записать_файл("Money.dat", было);
        открыть_окно();
        нажать(Ввод_кредита::да);
        EXPECT_TRUE(сообщения.isEmpty()) << сообщения.join("\n").toStdString();
        // The comparison is bit for bit: if the shown text had too few digits, saving untouched
        // would shift the balance slightly and fail here.
        EXPECT_EQ(тест::байты_файла("Money.dat"), было);
    }
}

TEST_F(Карта, нечитаемое_число_даёт_одно_сообщение_и_ничего_не_пишет) {
    struct Случай {
        const char* что;
        QLocale локаль;
        QString набрано;
        int номер;
    };
    const QLocale ру(QLocale::Russian, QLocale::Russia);
    // Two kinds of refusal are covered. Text that is no number in the current locale gives a type
    // mismatch, so "37.5" fails in Russian settings and "37,5" in C. A number too large gives an
    // overflow, whether it still fits a double, as 1E+39 does, or not, as 1E+400.
    const Случай случаи[] = {
        {"пусто", ру, "", сбой::Несоответствие_типа},
        {"пробелы", ру, "   ", сбой::Несоответствие_типа},
        {"буквы", ру, "abc", сбой::Несоответствие_типа},
        {"буква после числа", ру, "37,5p", сбой::Несоответствие_типа},
        {"точка в русских настройках", ру, "37.5", сбой::Несоответствие_типа},
        {"запятая в настройках C", QLocale::c(), "37,5", сбой::Несоответствие_типа},
        {"больше single", ру, "1E+39", сбой::Переполнение},
        {"меньше -single", ру, "-4E+38", сбой::Переполнение},
        {"больше double", ру, "1E+400", сбой::Переполнение},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        тест::Локаль локаль(с.локаль);
        тест::записать_файл("Money.dat", остаток_37_5_сеансов_5);

        открыть_окно();
        ввести(Ввод_кредита::Кредит2, с.набрано);
        нажать(Ввод_кредита::да);
        EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(с.номер)});
        EXPECT_EQ(видимые(), QStringList{окна::Ввод_кредита::имя});
        // The refused text stays in the box exactly as typed, so the user can correct it.
        EXPECT_EQ(текст(Ввод_кредита::Кредит2), с.набрано);
        EXPECT_EQ(тест::байты_файла("Money.dat"), остаток_37_5_сеансов_5);
        // Memory still holds the 37.5 loaded when the window opened; a value that fails conversion
        // must not reach it.
        EXPECT_EQ(Модуль1().Остаток_денег, 37.5f);
        EXPECT_EQ(Модуль1().Номер_сеанса, 5);
        EXPECT_FALSE(закончена());
    }
}

TEST_F(Карта, после_отказа_исправленное_число_сохраняется) {
    открыть_окно();
    // Money.dat gone while the window is open: the refused save still leaves it
    // behind, created empty, as every save opens the file first.
    QFile::remove("Money.dat");
    // No locale is set in this test, so it relies on the default one taking the comma as the
    // decimal sign: "37.5" is refused and "37,5" below is accepted.
    ввести(Ввод_кредита::Кредит2, "37.5");
    нажать(Ввод_кредита::да);
    ASSERT_EQ(сообщения.size(), 1);
    EXPECT_TRUE(тест::файл_есть("Money.dat"));
    EXPECT_EQ(тест::байты_файла("Money.dat"), Байты{});

    ввести(Ввод_кредита::Кредит2, "37,5");
    нажать(Ввод_кредита::да);
    // The count is still 1 from the refused attempt, so the second save added no message.
    EXPECT_EQ(сообщения.size(), 1);
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
    // The emptied file has no counter to keep, so 0 is stored with the new balance.
    EXPECT_EQ(тест::байты_файла("Money.dat"), (Байты{0x00, 0x00, 0x16, 0x42, 0x00, 0x00}));
}

TEST_F(Карта, сбой_записи_показывается_и_остаток_в_памяти_не_меняется) {
    тест::записать_файл("Money.dat", остаток_37_5_сеансов_5);
    открыть_окно();
    ввести(Ввод_кредита::Кредит2, "100");
    {
        // The disk fills up after three bytes of the new balance.
        тест::Предел_файлов предел(3);
        // The limit covers just this press and is lifted at the end of the block, before the
        // checks below read the file.
        нажать(Ввод_кредита::да);
    }
    EXPECT_EQ(сообщения, QStringList{тест::общее_сообщение(
                             сбой::Диск_заполнен, "Файл «Money.dat» не записан: диск заполнен")});
    EXPECT_EQ(видимые(), QStringList{окна::Ввод_кредита::имя});
    EXPECT_EQ(текст(Ввод_кредита::Кредит2), "100");
    // The old and new balances differ only in their third byte, 16 against C8. Three new bytes
    // left over the old ones would therefore read as a complete 100, and this comparison rules
    // that out.
    EXPECT_EQ(тест::байты_файла("Money.dat"), остаток_37_5_сеансов_5);
    // The balance in memory must keep matching the file, so it may take the new value only once
    // the write has succeeded.
    EXPECT_EQ(Модуль1().Остаток_денег, 37.5f);
    EXPECT_EQ(Модуль1().Номер_сеанса, 5);
    EXPECT_FALSE(закончена());
}

TEST_F(Карта, отмена_ничего_не_пишет_и_возвращает_в_меню) {
    struct Случай {
        const char* что;
        bool клавишей;
    };
    for (const Случай с : {Случай{"кнопка Отмена", false}, Случай{"клавиша Esc", true}}) {
        SCOPED_TRACE(с.что);
        новый_случай();
        тест::записать_файл("Money.dat", остаток_37_5_сеансов_5);
        открыть_окно();
        ввести(Ввод_кредита::Кредит2, "999");
        if (с.клавишей) {
            // Esc is sent to the box, where the user would be typing, and has to reach the window
            // from there.
            QTest::keyClick(поле(), Qt::Key_Escape);
            тест::обработать_события();
        } else {
            нажать(Ввод_кредита::нет);
        }
        EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
        EXPECT_EQ(окно(окна::Ввод_кредита::имя), nullptr);
        EXPECT_EQ(тест::байты_файла("Money.dat"), остаток_37_5_сеансов_5);
        EXPECT_TRUE(сообщения.isEmpty());

        снова_из_меню();
        // The discarded 999 must not come back: the new window shows the balance from the file
        // again.
        EXPECT_EQ(текст(Ввод_кредита::Кредит2), "37,5");
    }
}

TEST_F(Карта, enter_в_поле_нажимает_сохранить_один_раз) {
    struct Случай {
        const char* что;
        QString набрано;
        Байты стало;
        // The windows expected after Enter: the menu once the value is saved, or the card window
        // still open when it is refused.
        QStringList окна_после;
        int сообщений;
    };
    const Случай случаи[] = {
        {"число", "55", {0x00, 0x00, 0x5C, 0x42, 0x05, 0x00}, {"Меню"}, 0},
        {"пусто", "", остаток_37_5_сеансов_5, {"Ввод_кредита"}, 1},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        тест::записать_файл("Money.dat", остаток_37_5_сеансов_5);
        открыть_окно();
        ввести(Ввод_кредита::Кредит2, с.набрано);
        // The box has the focus role here, not the button, so this checks that Enter reaches the
        // default button. The empty case would show two messages if one key press triggered the
        // save twice.
        QTest::keyClick(поле(), Qt::Key_Return);
        тест::обработать_события();
        EXPECT_EQ(сообщения.size(), с.сообщений);
        EXPECT_EQ(видимые(), с.окна_после);
        EXPECT_EQ(тест::байты_файла("Money.dat"), с.стало);
    }
}

TEST_F(Карта, закрытие_рамкой_ничего_не_пишет_и_заканчивает_программу) {
    тест::записать_файл("Money.dat", остаток_37_5_сеансов_5);
    открыть_окно();
    ввести(Ввод_кредита::Кредит2, "999");
    // Unlike Esc or the cancel button, closing by the frame does not return to the menu but ends
    // the program; the typed 999 is dropped either way.
    открытое(окна::Ввод_кредита::имя)->close();
    тест::обработать_события();
    EXPECT_TRUE(закончена());
    EXPECT_TRUE(видимые().isEmpty());
    EXPECT_EQ(тест::байты_файла("Money.dat"), остаток_37_5_сеансов_5);
    EXPECT_TRUE(сообщения.isEmpty());
}

TEST_F(Карта, неоткрываемый_файл_при_показе_заканчивает_программу) {
    // The directory takes the file's place, so the failure comes while the window is being shown,
    // before anything can be typed.
    ASSERT_TRUE(QDir().mkdir("Money.dat"));
    открыть_окно();
    ASSERT_EQ(сообщения.size(), 1);
    EXPECT_TRUE(сообщения[0].startsWith("Ошибка выполнения номер "));
    EXPECT_TRUE(закончена());
    // Neither the card window nor the menu may stay on screen after the failure.
    EXPECT_TRUE(видимые().isEmpty());
}

}  // namespace
