// The benchmark binary: first the cold figures, each repetition the binary
// started again as a child process (cold.cpp) on the display the binary finds,
// an X server where DISPLAY names one (scripts/bench starts Xvfb when it is
// installed) or else Qt's offscreen platform; then the warm ones of Google
// Benchmark in this process, on the offscreen platform. Both work on generated
// data files in a temporary folder.
//
//   bench [--холодных=N] [--занятых=M] [--benchmark_filter=...]
//     N rounds of the cold figures (15; 0 leaves them out), M cores kept busy
//     for the busy half of the start's figures (all but one by default)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <string>

#include "app/libraries.h"
#include "app/start.h"
#include "bench/cold.h"
#include "bench/data.h"
#include "forms/forms.h"

namespace {

void выбрать_платформу() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
}

// Takes the option `ключ` (as "--ключ=N") out of the arguments: N, or `иначе`.
int число_из_ключа(int& argc, char** argv, const std::string& имя, int иначе) {
    int кругов = иначе;
    const std::string ключ = "--" + имя + "=";
    int к = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], ключ.c_str(), ключ.size()) == 0) {
            кругов = std::atoi(argv[i] + ключ.size());
        } else {
            argv[к++] = argv[i];
        }
    }
    argc = к;
    return кругов;
}

}  // namespace

int main(int argc, char** argv) {
    выбрать_платформу();
    библиотеки::указать_папку(QStringLiteral(VREMIKS_LIBRARIES));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    if (холодные::ребёнок(argc, argv)) return холодные::выполнить_ребёнка(argc, argv);

    const int кругов = число_из_ключа(argc, argv, "холодных", 15);
    const int занятых =
        число_из_ключа(argc, argv, "занятых", std::max(1, QThread::idealThreadCount() - 1));
    QTemporaryDir папка;
    if (!папка.isValid()) qFatal("no temporary directory");
    const QDir корень(папка.path());
    for (const char* имя : {"полный", "пустой"}) корень.mkdir(QString::fromUtf8(имя));
    const QString полный = корень.filePath(QStringLiteral("полный"));
    const QString пустой = корень.filePath(QStringLiteral("пустой"));
    QDir::setCurrent(пустой);
    замер::создать_данные(0);
    QDir::setCurrent(полный);
    замер::создать_данные(замер::полный_журнал);

    if (кругов > 0 && !холодные::замерить(кругов, занятых, полный, пустой)) return 1;

    // The warm figures are those of the offscreen platform, where a window is
    // painted as soon as it is shown; the cold ones above ran on the display found.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // That platform cannot raise a window, and says so at every one shown.
    static const QtMessageHandler прежний = qInstallMessageHandler(
        [](QtMsgType вид, const QMessageLogContext& где, const QString& текст) {
            if (!текст.contains(QLatin1String("does not support raise()")))
                прежний(вид, где, текст);
        });
    QApplication приложение(argc, argv);
    приложение::подготовить();
    // The benchmarks close the windows they opened; no window left must not end anything.
    формы::при_окончании([](int) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir::setCurrent(QDir::tempPath());
    return 0;
}
