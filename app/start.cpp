#include "app/start.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QStyleFactory>
#include <csignal>
#include <memory>

#include "forms/forms.h"
#include "forms/message.h"
#include "store/folder.h"
#include "windows/title.h"
#include "windows/windows.h"

// The resources live in a static library; they are registered by hand.
static void зарегистрировать_ресурсы() {
    Q_INIT_RESOURCE(vremiks);
}

namespace приложение {

namespace {

// Gives the program its icon once the first window has been painted and what
// was waiting then is done: for the X server Qt converts the icon at each of
// its sizes into a property of the window (0.3 million instructions), work
// that the first picture need not wait for. The window manager shows the icon
// as the property comes, a moment after the picture.
class Значок_после_рисунка : public QObject {
  public:
    Значок_после_рисунка() : QObject(qApp) { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* о, QEvent* е) override {
        if (е->type() == QEvent::Paint && о->isWidgetType() &&
            static_cast<QWidget*>(о)->isWindow()) {
            qApp->removeEventFilter(this);
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        }
        return false;
    }
    bool event(QEvent* е) override {
        if (е->type() != QEvent::User) return QObject::event(е);
        QApplication::setWindowIcon(окна::значок());
        deleteLater();
        return true;
    }
};

}  // namespace

void подготовить() {
    static bool готово = false;
    if (готово) return;
    готово = true;
    зарегистрировать_ресурсы();
    // A file size limit reached while writing a data file fails that write, which
    // the program reports like a full disk, instead of killing the program in
    // the middle of recording a session.
    std::signal(SIGXFSZ, SIG_IGN);

    // The program decides itself when it ends: once no window is left after an event.
    QApplication::setQuitOnLastWindowClosed(false);
    // The name is the desktop's: the window class and the launcher entry it goes
    // with. No display name is set, since the platform would append it to every
    // caption ("Меню — Vremiks"); each window's caption is its table's.
    QApplication::setApplicationName(QStringLiteral("Vremiks"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.vremiks.vremiks"));
    // Window and button colours of the design are palette colours; Fusion honours them
    // on every platform.
    if (QStyle* стиль = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(стиль);
    new Значок_после_рисунка;
    // Qt's own dialogs (the report's file dialog) in the user's language.
    формы::перевести_диалоги_qt(QLocale());

    for (const окна::Окно_программы& окно : окна::все())
        формы::зарегистрировать(окно.имя, окно.создать, окно.роль);
}

bool занять_папку() {
    подготовить();
    const хранилище::Занятие занятие = хранилище::занять_рабочую_папку();
    const QString папка = QDir::toNativeSeparators(занятие.папка);
    switch (занятие.замок) {
        case хранилище::Замок::Занят:
            формы::сообщить(QStringLiteral("Программа уже работает с данными в папке «%1». Две "
                                           "копии в одной папке могут потерять сеансы или деньги, "
                                           "поэтому эта копия закрывается.")
                                .arg(папка));
            return false;
        // Said before the first window, once: the user is to know before entering
        // anything that a second copy would go unnoticed.
        case хранилище::Замок::Нет:
            формы::сообщить(
                QStringLiteral("Файловая система папки «%1» не даёт замков, поэтому программа не "
                               "заметит вторую копию, запущенную с этими же данными. Не "
                               "запускайте вторую копию: две копии могут потерять сеансы или "
                               "деньги.")
                    .arg(папка));
            return true;
        case хранилище::Замок::Взят:
        case хранилище::Замок::Только_чтение:
            return true;
    }
    return true;
}

void освободить_папку() {
    хранилище::освободить_рабочую_папку();
}

void запустить() {
    подготовить();
    формы::показать(окна::Титул::имя);
}

}  // namespace приложение
