/*
 * Drives the real windows from the GUI tests with simulated mouse and keyboard input and reads
 * back what they show. Each test gets its own working directory and reset program state, and
 * message boxes are replaced by a recorder. Actions look up an open window by name, then an
 * element in it, and stop the test with a descriptive exception if either is absent. The name of
 * the current step is shared with the recorder, so that a failed test can print which action
 * caused each message.
 */
#include "support.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QThread>
#include <iostream>
#include <stdexcept>

#include "app/start.h"
#include "common/failure.h"
#include "forms/lines_view.h"
#include "windows/title.h"

namespace Титул = окна::Титул;

namespace тест {

void обработать_события() {
    for (int i = 0; i < 3; ++i) {
        // processEvents does not deliver deleteLater requests made at this same loop level, so
        // they are sent explicitly. Several rounds are run because handling one event can post
        // another or delete a further window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Types text key by key. QTest::keyClicks only knows Latin-1 characters; a
// Cyrillic letter is sent as a key event that carries its text.
void напечатать(QWidget* w, const QString& т) {
    for (const QChar с : т) {
        if (с.unicode() < 0x80) {
            QTest::keyClick(w, с.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(с), Qt::NoModifier);
        }
    }
}

namespace {

// Ends the test at once, the way an ASSERT would, with `что` as its message:
// GoogleTest reports an exception from the test body as a failure with its text.
[[noreturn]] void провалить(const QString& что) {
    // An exception is needed because ASSERT works only in functions returning void and leaves only
    // the function it stands in, while the callers here return values.
    throw std::runtime_error(что.toStdString());
}

}  // namespace

void GUI::SetUp() {
    ASSERT_TRUE(папка_.isValid());
    прежняя_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(папка_.path()));
    сбросить_модуль();
    формы::сбросить_окончание();
    // An empty handler lets the program under test end without ending the test process;
    // закончена() still tells that it happened.
    формы::при_окончании([](int) {});
    формы::установить_ответчик([this](const QString& т) { записать_сообщение(т); });
}

void GUI::записать_сообщение(const QString& т) {
    сообщения << т;
    // This list keeps growing for the whole test, while новый_случай() empties сообщения between
    // cases.
    показанные_ << (шаг_.isEmpty() ? QStringLiteral("сообщение: ") : шаг_ + QStringLiteral(": ")) +
                       "«" + т + "»";
}

void GUI::TearDown() {
    if (HasFailure() && !показанные_.isEmpty()) {
        std::cout << "Сообщения за тест:\n";
        for (const QString& с : показанные_) std::cout << "  " << с.toStdString() << "\n";
    }
    формы::при_окончании([](int) {});
    // The program is ended and its pending events are handled before the flag is reset, so nothing
    // left over from this test runs during the next one.
    формы::закончить_программу(0);
    обработать_события();
    формы::сбросить_окончание();
    формы::установить_ответчик({});
    QDir::setCurrent(прежняя_);
}

// Gives the next case inside one test the same fresh start that SetUp gives a test. The
// directories stay in папки_случаев_ until the fixture is destroyed.
void GUI::новый_случай() {
    формы::закончить_программу(0);
    обработать_события();
    формы::сбросить_окончание();
    сбросить_модуль();
    сообщения.clear();
    папки_случаев_.push_back(std::make_unique<QTemporaryDir>());
    ASSERT_TRUE(папки_случаев_.back()->isValid());
    ASSERT_TRUE(QDir::setCurrent(папки_случаев_.back()->path()));
}

void GUI::запустить() {
    приложение::запустить();
    обработать_события();
}

void GUI::в_меню() {
    запустить();
    нажать(Титул::Меню);
}

QWidget* GUI::окно(const QString& имя) const {
    return формы::найти(имя);
}

QWidget* GUI::открытое(const QString& имя) const {
    QWidget* о = окно(имя);
    if (!о)
        провалить(
            QStringLiteral("окно %1 не открыто; открыты: %2%3")
                .arg(имя, видимые().join(", "),
                     сообщения.isEmpty()
                         ? QString()
                         : QStringLiteral("; последнее сообщение: «%1»").arg(сообщения.last())));
    return о;
}

QStringList GUI::видимые() const {
    QStringList имена;
    for (const QString& имя : формы::открытые()) {
        if (QWidget* w = формы::найти(имя); w && w->isVisible()) имена << имя;
    }
    // Sorted so that comparisons do not depend on the order in which windows were opened.
    имена.sort();
    return имена;
}

namespace {

template <typename T>
T* найти_в(QWidget* окно, const QString& имя) {
    return формы::найти_элемент<T>(окно, имя);
}

[[noreturn]] void нет_в_окне(const QString& окно, const QString& имя) {
    провалить(QStringLiteral("в окне %1 нет элемента %2").arg(окно, имя));
}

}  // namespace

void GUI::нажать(const QString& окно_, const QString& кнопка) {
    auto* к = найти_в<QAbstractButton>(открытое(окно_), кнопка);
    if (!к) нет_в_окне(окно_, кнопка);
    шаг_ = QStringLiteral("нажато %1 в окне %2").arg(кнопка, окно_);
    QTest::mouseClick(к, Qt::LeftButton);
    // Events are handled before the step is cleared, so a message that appears only now is still
    // credited to this click.
    обработать_события();
    шаг_.clear();
}

void GUI::ввести(const QString& окно_, const QString& поле, const QString& т) {
    QWidget* о = открытое(окно_);
    шаг_ = QStringLiteral("введено «%1» в %2 окна %3").arg(т, поле, окно_);
    // Clears the step on every way out, including the early return for single-line boxes and the
    // exception for an absent element.
    struct Конец_шага {
        QString& шаг;
        ~Конец_шага() { шаг.clear(); }
    } конец{шаг_};
    QLineEdit* строка = найти_в<QLineEdit>(о, поле);
    if (!строка) {
        // lineEdit() is null for a list that cannot be edited; the search then goes on and ends in
        // нет_в_окне.
        if (auto* список = найти_в<QComboBox>(о, поле)) строка = список->lineEdit();
    }
    if (строка) {
        строка->selectAll();
        QTest::keyClick(строка, Qt::Key_Delete);
        напечатать(строка, т);
        return;
    }
    // A multi-line box: all selected, deleted and typed over, as a person does.
    QWidget* текст_ = найти_в<QPlainTextEdit>(о, поле);
    if (!текст_) текст_ = найти_в<формы::Просмотр_строк>(о, поле);
    if (!текст_) нет_в_окне(окно_, поле);
    QTest::keySequence(текст_, QKeySequence::SelectAll);
    QTest::keyClick(текст_, Qt::Key_Delete);
    напечатать(текст_, т);
}

QString GUI::текст(const QString& окно_, const QString& поле) const {
    QWidget* о = открытое(окно_);
    if (auto* строка = найти_в<QLineEdit>(о, поле)) return строка->text();
    if (auto* список = найти_в<QComboBox>(о, поле)) return список->currentText();
    if (auto* т = найти_в<QPlainTextEdit>(о, поле)) return т->toPlainText();
    if (auto* п = найти_в<формы::Просмотр_строк>(о, поле)) return п->текст();
    нет_в_окне(окно_, поле);
}

}  // namespace тест
