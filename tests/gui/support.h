#pragma once
// What GUI tests share: a fresh working directory per test, messages answered
// without a person, and small helpers to click and type. Each test includes the
// headers of the windows it uses, and names their controls through them:
// нажать(Меню::Старт), текст(Итог::Часы).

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
#include "data_support.h"
#include "forms/forms.h"
#include "forms/message.h"
#include "printing.h"

namespace тест {

// Runs what the event loop would run next: deferred deletions and zero timers.
void обработать_события();

// Types `текст` into the widget key by key, Cyrillic letters included.
void напечатать(QWidget* w, const QString& текст);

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

    // When the test fails, what it did that ended in a message is printed with
    // the message: a failure inside a click handler names its cause.
    void записать_сообщение(const QString& текст);
    bool закончена() const { return формы::программа_закончена(); }

  private:
    QString шаг_;             // the click or the typing being done
    QStringList показанные_;  // every message of the test, after the step it followed
    QTemporaryDir папка_;
    QString прежняя_;
    // Directories of the cases of a table, kept until the fixture ends.
    std::vector<std::unique_ptr<QTemporaryDir>> папки_случаев_;
};

}  // namespace тест
