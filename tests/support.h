#pragma once
// What GUI tests share: a fresh working directory per test, messages answered
// without a person, and small helpers to click, type and look at data files.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/state.h"
#include "forms/forms.h"
#include "forms/message.h"
#include "printing.h"
#include "windows/card.h"
#include "windows/charts.h"
#include "windows/clear_question.h"
#include "windows/credits.h"
#include "windows/entry.h"
#include "windows/help.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/result.h"
#include "windows/tariffs.h"
#include "windows/title.h"
#include "windows/windows.h"

// The names of the windows' controls, by window, as the tests write them:
// нажать(Меню::Старт), текст(Итог::Часы).
namespace Титул = окна::Титул;
namespace Меню = окна::Меню;
namespace Ввод_данных = окна::Ввод_данных;
namespace Итог = окна::Итог;
namespace Тарифы = окна::Тарифы;
namespace Ввод_кредита = окна::Ввод_кредита;
namespace Вопрос_удаление = окна::Вопрос_удаление;
namespace Отчет11 = окна::Отчет11;
namespace Справка = окна::Справка;
namespace Права = окна::Права;

namespace тест {

using Байты = std::vector<std::uint8_t>;

// Runs what the event loop would run next: deferred deletions and zero timers.
void обработать_события();

// The bytes of a file in the working directory (empty when it does not exist).
Байты байты_файла(const QString& имя);
bool файл_есть(const QString& имя);
void записать_файл(const QString& имя, const Байты& байты);

// Types `текст` into the widget key by key, Cyrillic letters included.
void напечатать(QWidget* w, const QString& текст);

// While it lives, no file of this process grows past `байт` bytes: a write that
// reaches that point stops there, as on a disk that fills up at that byte.
class Предел_файлов {
  public:
    explicit Предел_файлов(rlim_t байт) {
        getrlimit(RLIMIT_FSIZE, &прежний_);
        rlimit новый = прежний_;
        новый.rlim_cur = байт;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &новый), 0);
    }
    ~Предел_файлов() { setrlimit(RLIMIT_FSIZE, &прежний_); }
    Предел_файлов(const Предел_файлов&) = delete;
    Предел_файлов& operator=(const Предел_файлов&) = delete;

  private:
    rlimit прежний_{};
};

// Whether process `pid` holds a kernel lock (flock) on the file or folder
// `путь`, as /proc/locks lists the locks.
bool держит_замок(qint64 pid, const QByteArray& путь);
// Waits, a while at most, until the process holds it.
bool дождаться_замка(const QProcess& процесс, const QByteArray& путь);

// The common error message of the guarded procedures for a failure, word for
// word as the user reads it: the tests' one copy of its text.
QString общее_сообщение(int номер, const QString& описание);
// The same with the failure's own description.
QString общее_сообщение(int номер);
// The description of failure 75 for a data file that is a folder, a device or
// a pipe, as the user reads it.
QString не_обычный_файл(const QString& файл);

// Pins QLocale's default for the scope, then restores the Russian default of the run.
class Локаль {
  public:
    explicit Локаль(const QLocale& л) { QLocale::setDefault(л); }
    ~Локаль() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
};

// A test that uses the program as a person does. Every test starts in an empty
// temporary working directory, with a fresh module state and no window open.
class GUI : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program as at launch (the title window).
    void запустить();
    // Starts and goes on to the main menu.
    void в_меню();

    // The named window, or nullptr when it is not open.
    QWidget* окно(const QString& имя) const;
    // The named window, open; the test fails naming it when it is not.
    QWidget* открытое(const QString& имя) const;
    // Names of the windows that are open and shown.
    QStringList видимые() const;

    // Clicks a button of an open window with the mouse. A window or control that
    // is missing fails the test, naming it.
    void нажать(const QString& окно, const QString& кнопка);
    // Replaces the text of a box (line edit or editable drop-down) by typing it.
    void ввести(const QString& окно, const QString& поле, const QString& текст);
    QString текст(const QString& окно, const QString& поле) const;

    // The same for a control named by its window's constant.
    template <typename T>
    void нажать(const формы::Элемент_окна<T>& кнопка) {
        нажать(кнопка.окно(), кнопка.имя());
    }
    template <typename T>
    void ввести(const формы::Элемент_окна<T>& поле, const QString& текст) {
        ввести(поле.окно(), поле.имя(), текст);
    }
    template <typename T>
    QString текст(const формы::Элемент_окна<T>& поле) const {
        return текст(поле.окно(), поле.имя());
    }

    // Starts the next case of a table afresh: no window, a fresh module state, no
    // messages, and a new empty working directory of its own.
    void новый_случай();

    QStringList сообщения;  // every message shown, in order
    bool закончена() const { return формы::программа_закончена(); }

  private:
    QTemporaryDir папка_;
    QString прежняя_;
    // Directories of the cases of a table, kept until the fixture ends.
    std::vector<std::unique_ptr<QTemporaryDir>> папки_случаев_;
};

}  // namespace тест
