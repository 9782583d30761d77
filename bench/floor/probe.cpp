// A probe preloaded (LD_PRELOAD) by the cold benchmark into the program and into
// the floor alike, so that neither carries code of its own for being measured.
// It watches the top-level window named by VREMIKS_PROBE_WINDOW: when the
// platform first exposed it (for an X server: mapped it) and when its first
// paint was done and the X server had the image (a round trip after the paint).
// Then it writes one line to the descriptor VREMIKS_PROBE_FD and ends the
// process: "показано=NS готово=NS пик_кб=KB потоков=N переключений=N
// вытеснений=N" (CLOCK_MONOTONIC nanoseconds; the peak resident size; the
// threads alive then; the times the process's threads, those ended included,
// gave up the processor to wait, and were made to give it up).

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "../x_server.h"

namespace {

std::int64_t сейчас_нс() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A figure of /proc/self/status ("VmHWM", "Threads"), or -1.
long из_состояния(const QByteArray& что) {
    QFile ф(QStringLiteral("/proc/self/status"));
    if (!ф.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& строка : ф.readAll().split('\n')) {
        if (строка.startsWith(что + ':'))
            return строка.mid(что.size() + 1).trimmed().split(' ')[0].toLong();
    }
    return -1;
}

class Зонд : public QObject {
  public:
    explicit Зонд(QString окно) : окно_(std::move(окно)) {}

  protected:
    bool eventFilter(QObject* о, QEvent* е) override {
        if (е->type() == QEvent::Expose && показано_ == 0 && о->isWindowType()) {
            auto* окно = static_cast<QWindow*>(о);
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() == окно_ && w->windowHandle() == окно) показано_ = сейчас_нс();
            }
        } else if (е->type() == QEvent::Paint && !нарисовано_ && о->isWidgetType()) {
            const auto* w = static_cast<QWidget*>(о);
            if (w->isWindow() && w->objectName() == окно_) {
                нарисовано_ = true;
                // The window's image is flushed to the server right after its paint event.
                QTimer::singleShot(0, [this] { сообщить(); });
            }
        }
        return false;
    }

  private:
    void сообщить() const {
        дождаться_сервера();
        const std::int64_t готово = сейчас_нс();
        rusage процесс{};
        getrusage(RUSAGE_SELF, &процесс);
        const long пик = из_состояния("VmHWM");
        const long потоков = из_состояния("Threads");
        const int fd = qEnvironmentVariableIntValue("VREMIKS_PROBE_FD");
        if (FILE* вывод = fdopen(fd, "w")) {
            std::fprintf(вывод,
                         "показано=%lld готово=%lld пик_кб=%ld потоков=%ld переключений=%ld "
                         "вытеснений=%ld\n",
                         static_cast<long long>(показано_), static_cast<long long>(готово), пик,
                         потоков, процесс.ru_nvcsw, процесс.ru_nivcsw);
            std::fflush(вывод);
        }
        _exit(0);
    }

    QString окно_;
    std::int64_t показано_ = 0;
    bool нарисовано_ = false;
};

void поставить_зонд() {
    if (!qEnvironmentVariableIsSet("VREMIKS_PROBE_WINDOW")) return;
    QCoreApplication::instance()->installEventFilter(
        new Зонд(qEnvironmentVariable("VREMIKS_PROBE_WINDOW")));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(поставить_зонд)
