// A failure that ends the program, seen through the real message box with its own
// event loop: the box stays up until OK even when no window is left behind it,
// and the program ends only after that, with a failure's exit code.

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "common/error_message.h"
#include "common/failure.h"
#include "support.h"
#include "windows/card.h"
#include "windows/clear_question.h"
#include "windows/entry.h"
#include "windows/menu.h"
#include "windows/result.h"
#include "windows/tariffs.h"

namespace Ввод_данных = окна::Ввод_данных;
namespace Меню = окна::Меню;
namespace {

using namespace окна;

// Answers the next real message box the way a person would: looks at it a while
// (the event loop under it runs meanwhile), then presses OK.
class Человек_у_экрана : public QObject {
  public:
    Человек_у_экрана() {
        таймер_.setInterval(10);
        QObject::connect(&таймер_, &QTimer::timeout, this, [this] { взглянуть(); });
        таймер_.start();
    }

    QStringList тексты;                 // every box seen
    bool закончена_при_показе = false;  // the program had ended while a box was up

  private:
    void взглянуть() {
        auto* окно = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!окно || !окно->isVisible()) return;
        // A few looks, so that whatever the event loop had queued has run.
        if (++взглядов_ < 10) return;
        взглядов_ = 0;
        тексты << окно->text();
        закончена_при_показе = закончена_при_показе || формы::программа_закончена();
        if (QAbstractButton* ok = окно->button(QMessageBox::Ok)) ok->click();
    }

    QTimer таймер_;
    int взглядов_ = 0;
};

class Настоящее_сообщение : public тест::GUI {
  protected:
    void SetUp() override {
        тест::GUI::SetUp();
        формы::установить_ответчик({});
        формы::при_окончании([this](int код) { код_ = код; });
    }

    int код_ = -1;
};

TEST_F(Настоящее_сообщение, роковой_сбой_команды_меню_виден_до_OK) {
    struct Случай {
        const формы::Элемент_окна<QPushButton>& кнопка;
        const char* папка;  // the data file that is a folder
    };
    for (const Случай& с : {Случай{Меню::Тарифы1, "Tariff.dat"}, Случай{Меню::Кредит, "Money.dat"},
                            Случай{Меню::Отчет3, "Money.dat"}}) {
        SCOPED_TRACE(с.кнопка.имя().toStdString());
        новый_случай();
        формы::при_окончании([this](int код) { код_ = код; });
        код_ = -1;
        ASSERT_TRUE(QDir().mkdir(с.папка));
        в_меню();
        Человек_у_экрана человек;
        нажать(с.кнопка);
        EXPECT_EQ(человек.тексты,
                  QStringList{сообщение_о_сбое(
                      Сбой(сбой::Ошибка_доступа_к_файлу, тест::не_обычный_файл(с.папка)))});
        EXPECT_FALSE(человек.закончена_при_показе);
        EXPECT_TRUE(закончена());
        EXPECT_EQ(код_, 1);
        EXPECT_TRUE(видимые().isEmpty());
    }
}

// A guarded procedure's message shown with no window behind it: the session's
// entry window is gone when recording fails, and the menu comes after OK.
TEST_F(Настоящее_сообщение, сбой_учета_сеанса_ведёт_в_меню_после_OK) {
    ASSERT_TRUE(QDir().mkdir("Money.dat"));
    в_меню();
    нажать(Меню::Старт);
    Человек_у_экрана человек;
    нажать(Ввод_данных::OK);
    EXPECT_EQ(человек.тексты,
              QStringList{тест::общее_сообщение(сбой::Ошибка_доступа_к_файлу,
                                                тест::не_обычный_файл("Money.dat"))});
    EXPECT_FALSE(человек.закончена_при_показе);
    EXPECT_FALSE(закончена());
    EXPECT_EQ(видимые(), QStringList{окна::Меню::имя});
}

}  // namespace
