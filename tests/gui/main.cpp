// One QApplication for the whole test run, on the offscreen platform so that no
// display is needed, with the Russian number format pinned unless a test pins another.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QtGlobal>

#include "app/libraries.h"
#include "app/start.h"

namespace {

// What the offscreen platform says of every window it cannot do everything for,
// and of the desktop it lacks: it would bury what a test does print.
bool шум_платформы(const QString& текст) {
    static const QStringList шум = {
        QStringLiteral("This plugin does not support "),
        QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"),
    };
    for (const QString& начало : шум) {
        if (текст.startsWith(начало)) return true;
    }
    return false;
}

QtMessageHandler прежний_обработчик = nullptr;

void обработать_сообщение(QtMsgType вид, const QMessageLogContext& где, const QString& текст) {
    if (вид != QtFatalMsg && шум_платформы(текст)) return;
    прежний_обработчик(вид, где, текст);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Where the build put a C library locale with a decimal comma.
    qputenv("LOCPATH", VREMIKS_TEST_LOCALES);
    прежний_обработчик = qInstallMessageHandler(обработать_сообщение);
    ::testing::InitGoogleTest(&argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication приложение(argc, argv);
    приложение::подготовить();
    библиотеки::указать_папку(QStringLiteral(VREMIKS_LIBRARIES));
    return RUN_ALL_TESTS();
}
