// Clearing the session log from the menu: the question, and the counter set to 0
// with the balance and the old session records left where they are.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "support.h"
#include "windows/card.h"
#include "windows/clear_question.h"
#include "windows/menu.h"

namespace Ввод_кредита = окна::Ввод_кредита;
namespace Вопрос_удаление = окна::Вопрос_удаление;
namespace Меню = окна::Меню;

namespace {

using тест::Байты;

// Money.dat with a balance of 37.5 and three sessions in the log.
const Байты остаток_37_5_сеансов_3 = {0x00, 0x00, 0x16, 0x42, 0x03, 0x00};

// Three 56-byte slots of Result.dat; their content does not matter here, only that
// clearing leaves every byte of them.
Байты журнал_из_трёх() {
    Байты б(3 * 56);
    // The factor 7 shares no divisor with 256, so all 168 bytes differ (1, 8, 15, then 4 at index
    // 37 once 260 wraps), and a moved, zeroed or cut slot shows up in the comparison.
    for (std::size_t i = 0; i < б.size(); ++i) б[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return б;
}

class Очистка : public тест::GUI {
  protected:
    void спросить() {
        в_меню();
        нажать(Меню::Удаление1);
    }
};

TEST_F(Очистка, вопрос_открывается_над_меню_и_держит_его_до_ответа) {
    спросить();
    // The whole list is compared, so the menu must stay visible behind the question and no third
    // window may be open.
    EXPECT_EQ(видимые(), (QStringList{окна::Вопрос_удаление::имя, окна::Меню::имя}));
    QWidget* о = окно(окна::Вопрос_удаление::имя);
    ASSERT_NE(о, nullptr);
    EXPECT_EQ(о->windowTitle(), "Удаление");

    auto* вопрос = Вопрос_удаление::Вопрос();
    auto* нет2 = Вопрос_удаление::нет2();
    auto* да2 = Вопрос_удаление::да2();
    ASSERT_TRUE(вопрос && нет2 && да2);
    EXPECT_EQ(вопрос->text(),
              "Вы уверены, что хотите очистить базу данных (отчет о вашей работе в интернете)?");
    EXPECT_EQ(нет2->text(), "Нет");
    EXPECT_EQ(да2->text(), "Да");
    // QRect::bottom() is the last row inside the label, so the strict comparison means the buttons
    // start below the text without overlapping it.
    EXPECT_LT(вопрос->geometry().bottom(), нет2->y());
    EXPECT_EQ(нет2->y(), да2->y());
    EXPECT_LT(нет2->geometry().right(), да2->x());

    // The menu takes no command while the question waits for its answer.
    EXPECT_EQ(QApplication::activeModalWidget(), о);
    // Asking again shows the same question, not a second one.
    формы::показать(окна::Вопрос_удаление::имя);
    // Comparing the pointer with the one taken earlier proves that the same window object was
    // reused; equal titles would not.
    EXPECT_EQ(окно(окна::Вопрос_удаление::имя), о);
}

TEST_F(Очистка, отказ_ничего_не_меняет) {
    struct Случай {
        const char* что;
        // When false, neither data file exists beforehand, and the refusal must not create one
        // either.
        bool с_файлами;
        enum { Кнопка, Esc, Рамка } как;
    };
    const Случай случаи[] = {
        {"Нет", true, Случай::Кнопка},
        {"Нет без файлов", false, Случай::Кнопка},
        {"Esc", true, Случай::Esc},
        {"рамка окна", true, Случай::Рамка},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        // The reset comes before the files are written: the second case expects no Money.dat
        // although the first case wrote one.
        новый_случай();
        if (с.с_файлами) {
            тест::записать_файл("Money.dat", остаток_37_5_сеансов_3);
            тест::записать_файл("Result.dat", журнал_из_трёх());
        }
        спросить();
        switch (с.как) {
            case Случай::Кнопка:
                нажать(Вопрос_удаление::нет2);
                break;
            case Случай::Esc:
                // The key goes to the button, which has no use for Esc, so Qt passes it up to the
                // window that has to handle it.
                QTest::keyClick(Вопрос_удаление::нет2(), Qt::Key_Escape);
                break;
            case Случай::Рамка:
                открытое(окна::Вопрос_удаление::имя)->close();
                break;
        }
        // The Esc and frame paths do not go through the press helper, so pending events are run
        // here before the windows are checked.
        тест::обработать_события();

        EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
        EXPECT_EQ(окно(окна::Вопрос_удаление::имя), nullptr);
        // Closing the question by its frame counts as a refusal; the card value window differs, as
        // closing that one ends the program.
        EXPECT_FALSE(закончена());
        EXPECT_TRUE(сообщения.isEmpty());
        EXPECT_EQ(тест::файл_есть("Money.dat"), с.с_файлами);
        EXPECT_EQ(тест::файл_есть("Result.dat"), с.с_файлами);
        if (с.с_файлами) {
            EXPECT_EQ(тест::байты_файла("Money.dat"), остаток_37_5_сеансов_3);
            EXPECT_EQ(тест::байты_файла("Result.dat"), журнал_из_трёх());
        }
        // The menu works again once the question is gone.
        нажать(Меню::Кредит);
        EXPECT_EQ(видимые(), QStringList{окна::Ввод_кредита::имя});
    }
}

TEST_F(Очистка, да_обнуляет_счётчик_и_оставляет_остаток_и_журнал) {
    struct Случай {
        const char* что;
        std::optional<Байты> деньги;
        std::optional<Байты> журнал;
        // Six bytes are expected: the balance as a little-endian single, then the 16-bit session
        // counter. Clearing may change only the last two, so 00 00 16 42 03 00 becomes 00 00 16 42
        // 00 00.
        Байты деньги_после;
    };
    const Случай случаи[] = {
        {"сеансы в журнале",
         остаток_37_5_сеансов_3,
         журнал_из_трёх(),
         {0x00, 0x00, 0x16, 0x42, 0x00, 0x00}},
        {"отрицательный остаток",
         Байты{0xA4, 0x70, 0x45, 0xC1, 0x03, 0x00},
         журнал_из_трёх(),
         {0xA4, 0x70, 0x45, 0xC1, 0x00, 0x00}},
        {"счётчик уже 0",
         Байты{0x00, 0x00, 0x16, 0x43, 0x00, 0x00},
         std::nullopt,
         {0x00, 0x00, 0x16, 0x43, 0x00, 0x00}},
        {"нет файлов", std::nullopt, std::nullopt, Байты(6, 0x00)},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        if (с.деньги) тест::записать_файл("Money.dat", *с.деньги);
        if (с.журнал) тест::записать_файл("Result.dat", *с.журнал);
        // The counter in memory is set to 3 in every case, even where the file has 0 or is
        // missing, so the final check for 0 can pass only if clearing reset it.
        Модуль1().Номер_сеанса = 3;

        спросить();
        нажать(Вопрос_удаление::да2);
        EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
        EXPECT_EQ(окно(окна::Вопрос_удаление::имя), nullptr);
        EXPECT_FALSE(закончена());
        EXPECT_TRUE(сообщения.isEmpty()) << сообщения.join("\n").toStdString();
        // Without a file beforehand, clearing creates one with balance 0 and counter 0, six zero
        // bytes.
        EXPECT_EQ(тест::байты_файла("Money.dat"), с.деньги_после);
        EXPECT_EQ(тест::файл_есть("Result.dat"), с.журнал.has_value());
        // A missing file is expected to read as an empty array, which is why its existence is
        // checked separately above.
        EXPECT_EQ(тест::байты_файла("Result.dat"), с.журнал.value_or(Байты{}));
        EXPECT_EQ(Модуль1().Номер_сеанса, 0);
    }
}

TEST_F(Очистка, после_новой_стоимости_карты_очистка_оставляет_её) {
    тест::записать_файл("Money.dat", остаток_37_5_сеансов_3);
    в_меню();
    нажать(Меню::Кредит);
    ввести(Ввод_кредита::Кредит2, "150");
    нажать(Ввод_кредита::да);
    // The rest of the test relies on this state: 150 is stored as 00 00 16 43 and the counter is
    // still 3.
    ASSERT_EQ(тест::байты_файла("Money.dat"), (Байты{0x00, 0x00, 0x16, 0x43, 0x03, 0x00}));

    нажать(Меню::Удаление1);
    нажать(Вопрос_удаление::да2);
    EXPECT_EQ(тест::байты_файла("Money.dat"), (Байты{0x00, 0x00, 0x16, 0x43, 0x00, 0x00}));

    // The card value entered next keeps the cleared counter.
    нажать(Меню::Кредит);
    // The box is filled again from the stored balance, so this shows that clearing left the 150
    // readable as well as intact.
    EXPECT_EQ(текст(Ввод_кредита::Кредит2), "150");
    ввести(Ввод_кредита::Кредит2, "37,5");
    нажать(Ввод_кредита::да);
    EXPECT_EQ(тест::байты_файла("Money.dat"), (Байты{0x00, 0x00, 0x16, 0x42, 0x00, 0x00}));
    EXPECT_TRUE(сообщения.isEmpty());
}

TEST_F(Очистка, неоткрываемый_файл_денег_заканчивает_программу_не_трогая_журнал) {
    // A directory with the file's name makes opening it as a file fail, whatever the access rights
    // of the user running the test.
    ASSERT_TRUE(QDir().mkdir("Money.dat"));
    тест::записать_файл("Result.dat", журнал_из_трёх());
    спросить();
    нажать(Вопрос_удаление::да2);
    ASSERT_EQ(сообщения.size(), 1);
    // Only the start of the message is compared, which leaves the error number open.
    EXPECT_TRUE(сообщения[0].startsWith("Ошибка выполнения номер "));
    EXPECT_TRUE(закончена());
    // The log must survive the failure on Money.dat byte for byte.
    EXPECT_EQ(тест::байты_файла("Result.dat"), журнал_из_трёх());
}

}  // namespace
