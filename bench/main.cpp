// The benchmarks run in one offscreen application, in a temporary working
// directory, so that no data file of the user is read or written.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include "app/start.h"
#include "windows/forms.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication приложение(argc, argv);
    приложение::подготовить();
    // A benchmark closes the windows it opened; no window left must not end anything.
    формы::при_окончании([](int) {});

    QTemporaryDir папка;
    if (!папка.isValid() || !QDir::setCurrent(папка.path())) qFatal("no temporary directory");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir::setCurrent(QDir::tempPath());
    return 0;
}
