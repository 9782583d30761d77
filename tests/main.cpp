// One QApplication for the whole test run, on the offscreen platform so that no
// display is needed, with the Russian number format pinned unless a test pins another.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "app/libraries.h"
#include "app/start.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Where the build put a C library locale with a decimal comma.
    qputenv("LOCPATH", VREMIKS_TEST_LOCALES);
    ::testing::InitGoogleTest(&argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication приложение(argc, argv);
    приложение::подготовить();
    библиотеки::указать_папку(QStringLiteral(VREMIKS_LIBRARIES));
    return RUN_ALL_TESTS();
}
