// The logic's tests: no display, no window, only Qt Core, with the Russian
// number format pinned unless a test pins another.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <csignal>

int main(int argc, char** argv) {
    // Where the build put a C library locale with a decimal comma.
    qputenv("LOCPATH", VREMIKS_TEST_LOCALES);
    // As the program's start has it: a write past the file size limit fails, as on a
    // full disk, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    ::testing::InitGoogleTest(&argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCoreApplication приложение(argc, argv);
    return RUN_ALL_TESTS();
}
