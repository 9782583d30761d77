#include "bench/cold.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/start.h"
#include "app/state.h"
#include "bench/data.h"
#include "bench/x_server.h"
#include "forms/forms.h"
#include "report/report.h"
#include "store/files.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/title.h"

extern char** environ;

namespace холодные {

namespace {

std::int64_t сейчас_нс() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// --- the child ---------------------------------------------------------------------

// The peak resident size of this process (VmHWM) and the resident size now
// (VmRSS), in kB.
std::pair<long, long> память_кб() {
    QFile ф(QStringLiteral("/proc/self/status"));
    long пик = -1, сейчас = -1;
    if (ф.open(QIODevice::ReadOnly)) {
        for (const QByteArray& строка : ф.readAll().split('\n')) {
            if (строка.startsWith("VmHWM:")) пик = строка.mid(6).trimmed().split(' ')[0].toLong();
            if (строка.startsWith("VmRSS:"))
                сейчас = строка.mid(6).trimmed().split(' ')[0].toLong();
        }
    }
    return {пик, сейчас};
}

// Lets the peak start again from what the process holds now.
void сбросить_пик() {
    QFile ф(QStringLiteral("/proc/self/clear_refs"));
    if (!ф.open(QIODevice::WriteOnly) || ф.write("5") != 1) qFatal("cannot reset the peak memory");
}

// Watches one top-level window by name: when the platform first exposed it (for
// an X server: mapped it) and when it was first painted.
class Наблюдатель : public QObject {
  public:
    explicit Наблюдатель(QString окно) : окно_(std::move(окно)) { qApp->installEventFilter(this); }
    ~Наблюдатель() override { qApp->removeEventFilter(this); }

    // Runs the event loop until the window was painted; its image is on the
    // server then. False after ten seconds without.
    bool дождаться() {
        QTimer сторож;
        bool поздно = false;
        сторож.setSingleShot(true);
        QObject::connect(&сторож, &QTimer::timeout, [&поздно] { поздно = true; });
        сторож.start(10000);
        while (!нарисовано_ && !поздно) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        if (!нарисовано_) return false;
        if (!дождаться_сервера()) qFatal("no xcb round trip");
        готово_нс = сейчас_нс();
        return true;
    }

    std::int64_t показано_нс = 0;
    std::int64_t готово_нс = 0;

  protected:
    bool eventFilter(QObject* о, QEvent* е) override {
        if (е->type() == QEvent::Expose && о->isWindowType() && показано_нс == 0) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() == окно_ && w->windowHandle() == о) показано_нс = сейчас_нс();
            }
        } else if (е->type() == QEvent::Paint && о->isWidgetType()) {
            const auto* w = static_cast<QWidget*>(о);
            if (w->isWindow() && w->objectName() == окно_) нарисовано_ = true;
        }
        return false;
    }

  private:
    QString окно_;
    bool нарисовано_ = false;
};

void сообщить(const Наблюдатель& н, std::int64_t начало_нс, long рост_кб) {
    std::printf("начало=%lld показано=%lld готово=%lld рост_кб=%ld\n",
                static_cast<long long>(начало_нс), static_cast<long long>(н.показано_нс),
                static_cast<long long>(н.готово_нс), рост_кб);
    std::fflush(stdout);
}

void щёлкнуть(const QString& окно, const QString& кнопка) {
    QWidget* о = формы::найти(окно);
    auto* к = о ? о->findChild<QAbstractButton*>(кнопка) : nullptr;
    if (!к) qFatal("no button %s", qPrintable(кнопка));
    QTest::mouseClick(к, Qt::LeftButton);
}

void успокоить() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// From the report of a program just started: "Диаграмма" pressed with the mouse,
// the charts window mapped and painted. The first opening loads the charts
// library, so this is what a person waits for the first time.
int диаграммы(const QString& папка) {
    if (!QDir::setCurrent(папка)) qFatal("no folder %s", qPrintable(папка));
    формы::при_окончании([](int) {});
    {
        Наблюдатель н(окна::Титул::имя);
        приложение::запустить();
        if (!н.дождаться()) return 1;
    }
    {
        Наблюдатель н(окна::Отчет11::имя);
        щёлкнуть(окна::Титул::имя, окна::Титул::Меню);
        щёлкнуть(окна::Меню::имя, окна::Меню::Отчет3);
        if (!н.дождаться()) return 1;
    }
    успокоить();
    Наблюдатель н(QStringLiteral("Диаграммы"));
    const long было_кб = память_кб().second;
    const std::int64_t щелчок = сейчас_нс();
    щёлкнуть(окна::Отчет11::имя, окна::Отчет11::Диаграмма);
    if (!н.дождаться()) return 1;
    сообщить(н, щелчок, память_кб().first - было_кб);
    return 0;
}

// How the text got into the box before: a text box filled in one step, or in
// steps after the window is shown. Both put a QPlainTextEdit in the place of
// the report box and fill it as the report procedure does.
enum class Заполнение { Своё, Целиком, По_шагам };

QPlainTextEdit* поле_вместо_вывода() {
    QWidget* вывод = формы::элемент<QWidget>(окна::Отчет11::имя, окна::Отчет11::ВыводОтчета);
    if (!вывод) qFatal("no report box");
    auto* поле = new QPlainTextEdit(вывод->parentWidget());
    поле->setGeometry(вывод->geometry());
    поле->setPalette(вывод->palette());
    поле->setAutoFillBackground(true);
    поле->setFont(вывод->font());
    поле->setLineWrapMode(QPlainTextEdit::NoWrap);
    поле->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    вывод->hide();
    return поле;
}

QString текст_из_файлов() {
    хранилище::Файл_денег деньги;
    Модуль1().Номер_сеанса = деньги.читать(1).Число_сеансов;
    деньги.закрыть();
    const int сколько = std::max<int>(Модуль1().Номер_сеанса, 0);
    хранилище::Файл_сеансов журнал;
    const std::vector<Тип_сеанс> записи = журнал.читать_подряд(1, сколько);
    журнал.закрыть();
    return отчет::текст_отчета(сколько, записи);
}

// The position just behind the `строк`-th line end of `текст`, or its end.
qsizetype после_строк(const QString& текст, qsizetype строк) {
    qsizetype где = 0;
    for (qsizetype i = 0; i < строк; ++i) {
        const qsizetype к = текст.indexOf(QChar(u'\r'), где);
        if (к < 0) return текст.size();
        где = к + 1;
    }
    return где;
}

bool заполнено = false;

void открыть_по_старому(Заполнение как) {
    формы::выгрузить(окна::Меню::имя);
    const QString текст = текст_из_файлов();
    формы::загрузить(окна::Отчет11::имя);
    QPlainTextEdit* поле = поле_вместо_вывода();
    if (как == Заполнение::Целиком) {
        поле->setPlainText(текст);
        заполнено = true;
        формы::показать(окна::Отчет11::имя);
        return;
    }
    // A screenful first, then the rest in steps of a few thousand lines, each
    // step after the events that came in meanwhile.
    qsizetype где = после_строк(текст, 60);
    поле->setPlainText(текст.left(где));
    формы::показать(окна::Отчет11::имя);
    auto* шаг = new QTimer(поле);
    QObject::connect(шаг, &QTimer::timeout, поле, [поле, шаг, текст, где]() mutable {
        qsizetype конец = где;
        for (int i = 0; i < 2000 && конец < текст.size(); ++i) {
            const qsizetype к = текст.indexOf(QChar(u'\r'), конец);
            конец = к < 0 ? текст.size() : к + 1;
        }
        QTextCursor курсор(поле->document());
        курсор.movePosition(QTextCursor::End);
        курсор.insertText(текст.mid(где, конец - где));
        где = конец;
        if (где >= текст.size()) {
            шаг->stop();
            заполнено = true;
        }
    });
    шаг->start(0);
}

// From the main menu of a program just started: "Отчет" pressed with the mouse,
// the report window mapped and painted; what opening it added to the peak memory.
int отчет(const QString& папка, Заполнение как) {
    if (!QDir::setCurrent(папка)) qFatal("no folder %s", qPrintable(папка));
    формы::при_окончании([](int) {});
    {
        Наблюдатель н(окна::Титул::имя);
        приложение::запустить();
        if (!н.дождаться()) return 1;
    }
    {
        Наблюдатель н(окна::Меню::имя);
        щёлкнуть(окна::Титул::имя, окна::Титул::Меню);
        if (!н.дождаться()) return 1;
    }
    успокоить();
    if (как != Заполнение::Своё) {
        auto* к = формы::элемент<QAbstractButton>(окна::Меню::имя, окна::Меню::Отчет3);
        QObject::disconnect(к, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(к, &QAbstractButton::clicked, [как] { открыть_по_старому(как); });
    } else {
        заполнено = true;
    }

    Наблюдатель н(окна::Отчет11::имя);
    // The program's peak so far; then the peak starts again from what it holds now.
    const long пик_до_кб = память_кб().first;
    сбросить_пик();
    const long было_кб = память_кб().second;
    const std::int64_t щелчок = сейчас_нс();
    щёлкнуть(окна::Меню::имя, окна::Меню::Отчет3);
    if (!н.дождаться()) return 1;
    // Filled in steps, the box is done only after the last one; the memory counts then.
    while (!заполнено) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const std::int64_t заполнено_нс = сейчас_нс();
    if (!формы::найти(окна::Отчет11::имя)) return 1;
    const long пик_кб = память_кб().first;
    std::printf("заполнено=%lld пик_программы_кб=%ld ", static_cast<long long>(заполнено_нс),
                std::max(0L, пик_кб - пик_до_кб));
    сообщить(н, щелчок, пик_кб - было_кб);
    return 0;
}

// --- the parent ----------------------------------------------------------------------

struct Повтор {
    double мс = 0;            // the figure: to the painted window
    double лаг_мс = 0;        // from the window's mapping to its painted image
    double заполнено_мс = 0;  // to the box filled (the same as мс but for steps)
    double рост_мб = 0;       // the peak resident size while opening, over the size before
    double пик_мб = 0;        // what opening added to the program's peak so far; for a
                              // start, the process's peak resident size at its paint
    // For a start, as the probe saw them at the painted window: the threads alive,
    // the times the process's threads waited (voluntary context switches) and were
    // preempted; under callgrind, the instructions from exec to then.
    double потоков = 0;
    double переключений = 0;
    double вытеснений = 0;
    double команд = 0;  // millions
};

// What a repetition starts: this binary again as a child ("--ребёнок" and the
// rest), or another program with the probe preloaded in a folder of its own,
// the probe's line coming on descriptor 3.
struct Пуск {
    std::string программа = "/proc/self/exe";
    std::vector<std::string> аргументы;
    std::string окно_зонда;    // set: another program, probed for this window, started
                               // in an empty folder of its own each time, as at a first
                               // start (a lock left by the probe's quick end stays behind)
    bool счёт_команд = false;  // the probed program run under callgrind, which counts
                               // the instructions of all its threads
};

// Callgrind, where it is installed: valgrind on PATH.
std::string найти_valgrind() {
    const QString путь = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    return путь.isEmpty() ? std::string() : QFile::encodeName(путь).toStdString();
}

// The instructions counted in callgrind's file of the process `номер` (the
// program itself: processes it forks write files of their own), or 0.
double команд_callgrind(const QString& папка, pid_t номер) {
    QFile ф(QDir(папка).filePath(QStringLiteral("callgrind.%1").arg(номер)));
    if (!ф.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& строка : ф.readAll().split('\n')) {
        if (строка.startsWith("summary:")) return строка.mid(8).trimmed().toDouble();
    }
    return 0;
}

Пуск ребёнка(std::vector<std::string> аргументы) {
    Пуск п;
    п.аргументы = std::move(аргументы);
    return п;
}

bool запустить(const Пуск& пуск_, const QString& журнал_ошибок, Повтор& итог) {
    std::vector<std::string> копии = пуск_.аргументы;
    const QTemporaryDir папка_счёта;
    std::string программа = пуск_.программа;
    if (пуск_.счёт_команд) {
        копии.insert(копии.begin(),
                     {"--tool=callgrind",
                      "--callgrind-out-file=" +
                          QFile::encodeName(папка_счёта.path()).toStdString() + "/callgrind.%p",
                      программа});
        программа = найти_valgrind();
    }
    std::vector<char*> argv;
    argv.push_back(программа.data());
    for (std::string& а : копии) argv.push_back(а.data());
    argv.push_back(nullptr);
    std::vector<std::string> среда;
    for (char** e = environ; *e; ++e) среда.emplace_back(*e);
    const bool зонд = !пуск_.окно_зонда.empty();
    if (зонд) {
        среда.push_back("VREMIKS_PROBE_WINDOW=" + пуск_.окно_зонда);
        среда.push_back("VREMIKS_PROBE_FD=3");
        среда.push_back(std::string("LD_PRELOAD=") + VREMIKS_PROBE);
    }
    std::vector<char*> envp;
    for (std::string& e : среда) envp.push_back(e.data());
    envp.push_back(nullptr);
    const QTemporaryDir папка;
    const QByteArray путь_папки = QFile::encodeName(папка.path());

    // Both ends above the descriptors the child is given, closed in it on exec
    // (the one it gets is a copy without that flag).
    int труба[2];
    if (pipe(труба) != 0) return false;
    for (int& конец : труба) {
        const int выше = fcntl(конец, F_DUPFD_CLOEXEC, 10);
        close(конец);
        конец = выше;
    }
    posix_spawn_file_actions_t действия;
    posix_spawn_file_actions_init(&действия);
    if (зонд) {
        posix_spawn_file_actions_adddup2(&действия, труба[1], 3);
        posix_spawn_file_actions_addopen(&действия, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&действия, путь_папки.constData());
    } else {
        posix_spawn_file_actions_adddup2(&действия, труба[1], STDOUT_FILENO);
    }
    const QByteArray ошибки = QFile::encodeName(журнал_ошибок);
    posix_spawn_file_actions_addopen(&действия, STDERR_FILENO, ошибки.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::int64_t пуск = сейчас_нс();
    pid_t ребёнок = 0;
    const int код =
        posix_spawn(&ребёнок, программа.c_str(), &действия, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&действия);
    close(труба[1]);
    std::string вывод;
    char буфер[512];
    for (ssize_t r; (r = read(труба[0], буфер, sizeof буфер)) > 0;) вывод.append(буфер, r);
    close(труба[0]);
    if (код != 0) return false;
    int состояние = 0;
    waitpid(ребёнок, &состояние, 0);
    if (!WIFEXITED(состояние) || WEXITSTATUS(состояние) != 0) return false;

    std::map<std::string, long long> значения;
    for (const QString& пара : QString::fromStdString(вывод).simplified().split(QLatin1Char(' '))) {
        const auto части = пара.split(QLatin1Char('='));
        if (части.size() == 2) значения[части[0].toStdString()] = части[1].toLongLong();
    }
    if (!значения.count("готово")) return false;
    const long long начало = значения["начало"] ? значения["начало"] : пуск;
    итог.мс = (значения["готово"] - начало) / 1e6;
    итог.лаг_мс = (значения["готово"] - значения["показано"]) / 1e6;
    итог.заполнено_мс =
        значения.count("заполнено") ? (значения["заполнено"] - начало) / 1e6 : итог.мс;
    итог.рост_мб = значения["рост_кб"] / 1024.0;
    итог.пик_мб = (зонд ? значения["пик_кб"] : значения["пик_программы_кб"]) / 1024.0;
    итог.потоков = static_cast<double>(значения["потоков"]);
    итог.переключений = static_cast<double>(значения["переключений"]);
    итог.вытеснений = static_cast<double>(значения["вытеснений"]);
    if (пуск_.счёт_команд) {
        итог.команд = команд_callgrind(папка_счёта.path(), ребёнок) / 1e6;
        if (итог.команд <= 0) return false;
    }
    return true;
}

// Keeps all cores but one of the machine busy (at most `не_больше`) while it
// lives: processes of its own that only spin.
class Нагрузка {
  public:
    explicit Нагрузка(int сколько) {
        for (int i = 0; i < сколько; ++i) {
            const pid_t p = fork();
            if (p == 0) {
                for (;;) __asm__ volatile("");
            }
            if (p > 0) занятые_.push_back(p);
        }
    }
    ~Нагрузка() {
        for (const pid_t p : занятые_) kill(p, SIGKILL);
        for (const pid_t p : занятые_) waitpid(p, nullptr, 0);
    }
    Нагрузка(const Нагрузка&) = delete;
    Нагрузка& operator=(const Нагрузка&) = delete;

  private:
    std::vector<pid_t> занятые_;
};

double медиана(std::vector<double> в) {
    if (в.empty()) return 0;
    std::sort(в.begin(), в.end());
    const std::size_t с = в.size() / 2;
    return в.size() % 2 ? в[с] : (в[с - 1] + в[с]) / 2;
}

QString разброс(const std::vector<double>& в, int знаков) {
    const auto [мин, макс] = std::minmax_element(в.begin(), в.end());
    return QStringLiteral("%1 (%2–%3)")
        .arg(медиана(в), 0, 'f', знаков)
        .arg(*мин, 0, 'f', знаков)
        .arg(*макс, 0, 'f', знаков);
}

}  // namespace

bool ребёнок(int argc, char** argv) {
    return argc > 1 && std::strcmp(argv[1], "--ребёнок") == 0;
}

int выполнить_ребёнка(int argc, char** argv) {
    // argv: the binary, "--ребёнок", what, [folder]
    if (argc < 3) return 2;
    const std::string что = argv[2];
    const QString папка = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    int argc_qt = 1;
    QApplication приложение(argc_qt, argv);
    if (что == "данные") {
        // The data files of a log of argv[4] sessions into the folder, for measuring by hand.
        if (argc < 5 || !QDir::setCurrent(папка)) return 2;
        замер::создать_данные(std::atoi(argv[4]));
        return 0;
    }
    if (что == "диаграммы") return диаграммы(папка);
    if (что == "отчет") return отчет(папка, Заполнение::Своё);
    if (что == "отчет_целиком") return отчет(папка, Заполнение::Целиком);
    if (что == "отчет_по_шагам") return отчет(папка, Заполнение::По_шагам);
    return 2;
}

bool замерить(int кругов, int занятых, const QString& полный, const QString& пустой) {
    struct Замер {
        std::string что;
        Пуск пуск;
        std::vector<Повтор> повторы;
    };
    const std::string п = полный.toStdString(), е = пустой.toStdString();
    const Пуск пол{VREMIKS_FLOOR, {}, "пол"};
    const Пуск программа{VREMIKS_PROGRAM, {}, окна::Титул::имя.toStdString()};
    Пуск пол_счёт = пол, программа_счёт = программа;
    пол_счёт.счёт_команд = программа_счёт.счёт_команд = true;
    std::vector<Замер> замеры = {
        {"пол", пол, {}},
        {"титул", программа, {}},
        {"пол_занято", пол, {}},
        {"титул_занято", программа, {}},
        {"пустой", ребёнка({"--ребёнок", "отчет", е}), {}},
        {"полный", ребёнка({"--ребёнок", "отчет", п}), {}},
        {"целиком", ребёнка({"--ребёнок", "отчет_целиком", п}), {}},
        {"по_шагам", ребёнка({"--ребёнок", "отчет_по_шагам", п}), {}},
        {"диаграммы", ребёнка({"--ребёнок", "диаграммы", п}), {}},
        {"пол_команды", пол_счёт, {}},
        {"титул_команды", программа_счёт, {}},
    };
    // The instructions to the first image vary by a few tenths of a per cent from
    // run to run, wall time by far more: a pair in each of the first rounds is enough.
    const bool есть_valgrind = !найти_valgrind().empty();
    constexpr int кругов_счёта = 5;
    const std::size_t первый_счёт = замеры.size() - 2;
    const QString журнал = QDir(полный).filePath(QStringLiteral("../ребёнок.txt"));
    auto один = [&](Замер& з) {
        Повтор п_;
        if (!запустить(з.пуск, журнал, п_)) {
            QFile ф(журнал);
            ф.open(QIODevice::ReadOnly);
            std::fprintf(stderr, "the repetition %s failed:\n%s\n", з.что.c_str(),
                         ф.readAll().constData());
            return false;
        }
        з.повторы.push_back(п_);
        return true;
    };
    // The start of a process varies more than anything the title window adds to
    // it: the program and its floor run eight times a round, in turns, each
    // start paired with the floor's next to it; then eight pairs more with all
    // cores but one busy.
    constexpr int пар_в_круге = 8;
    auto пары = [&](std::size_t пол_, std::size_t титул_, int к) {
        for (int i = 0; i < пар_в_круге; ++i) {
            const bool пол_первым = (к + i) % 2 == 0;
            if (!один(замеры[пол_первым ? пол_ : титул_]) ||
                !один(замеры[пол_первым ? титул_ : пол_]))
                return false;
        }
        return true;
    };
    for (int к = 0; к < кругов; ++к) {
        if (!пары(0, 1, к)) return false;
        {
            const Нагрузка нагрузка(занятых);
            if (!пары(2, 3, к)) return false;
        }
        for (std::size_t i = 4; i < первый_счёт; ++i) {
            if (!один(замеры[i])) return false;
        }
        if (есть_valgrind && к < кругов_счёта) {
            const bool пол_первым = к % 2 == 0;
            if (!один(замеры[первый_счёт + (пол_первым ? 0 : 1)]) ||
                !один(замеры[первый_счёт + (пол_первым ? 1 : 0)]))
                return false;
        }
    }
    auto ряд = [&](const char* что, double Повтор::*поле) {
        for (const Замер& з : замеры) {
            if (з.что != что) continue;
            std::vector<double> в;
            for (const Повтор& п_ : з.повторы) в.push_back(п_.*поле);
            return в;
        }
        return std::vector<double>{};
    };
    auto отношения = [&](const char* верх, const char* низ) {
        const auto в = ряд(верх, &Повтор::мс), н = ряд(низ, &Повтор::мс);
        std::vector<double> о;
        for (std::size_t i = 0; i < в.size() && i < н.size(); ++i) о.push_back(в[i] / н[i]);
        return о;
    };
    auto строка = [](const char* что, const QString& значение, const char* цель = "") {
        const QString с = QString::fromUtf8(что);
        std::printf("  %s%s %s%s %s\n", qPrintable(с),
                    qPrintable(QString(std::max<qsizetype>(1, 62 - с.size()), ' ')),
                    qPrintable(значение),
                    qPrintable(QString(std::max<qsizetype>(1, 24 - значение.size()), ' ')), цель);
    };
    auto мс = [&](const char* что, double Повтор::*поле = &Повтор::мс) {
        return разброс(ряд(что, поле), 1);
    };
    auto мб = [&](const char* что, double Повтор::*поле) { return разброс(ряд(что, поле), 2); };
    auto цель = [](const std::vector<double>& в, double предел) {
        return медиана(в) <= предел ? "в цели" : "ВНЕ ЦЕЛИ";
    };
    // One figure over another: the ratio of their medians against its goal, and
    // the median of the ratios within the pairs measured side by side.
    auto отношение = [&](const char* верх, const char* низ, const char* что, const char* пары,
                         double предел) {
        const double о = медиана(ряд(верх, &Повтор::мс)) / медиана(ряд(низ, &Повтор::мс));
        строка(что, QString::number(о, 'f', 3),
               (QStringLiteral("цель ≤ %1: ").arg(QLocale(QLocale::Russian).toString(предел)) +
                цель({о}, предел))
                   .toUtf8()
                   .constData());
        строка(пары, разброс(отношения(верх, низ), 3));
    };

    std::printf(
        "\nХолодные замеры, каждый повтор в новом процессе: платформа %s, %d кругов "
        "(пол и программа по %d раз в тишине и столько же при %d занятых ядрах из %d)."
        "\nМедиана (наименьшее–наибольшее).\n\n",
        qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")), кругов, пар_в_круге * кругов, занятых,
        QThread::idealThreadCount());
    std::printf(
        "Титульное окно программы, от запуска процесса до нарисованного окна, против пола\n"
        "(отдельной программы с одним окном и одной кнопкой, только Qt Widgets):\n");
    for (const bool занято : {false, true}) {
        const std::string з = занято ? "_занято" : "";
        const std::string пол_ = "пол" + з, титул_ = "титул" + з;
        std::printf("%s\n", занято ? "  все ядра, кроме одного, заняты:" : "  в тишине:");
        строка("пол, мс", мс(пол_.c_str()));
        строка("программа, мс", мс(титул_.c_str()));
        отношение(титул_.c_str(), пол_.c_str(), "программа / пол, отношение медиан",
                  "  медиана отношений соседних пар (их разброс)", 1.05);
        строка("  от показа окна (Expose) до рисунка: пол, мс", мс(пол_.c_str(), &Повтор::лаг_мс));
        строка("  от показа окна (Expose) до рисунка: программа, мс",
               мс(титул_.c_str(), &Повтор::лаг_мс));
        строка("  потоков при рисунке: пол, программа",
               QStringLiteral("%1, %2")
                   .arg(медиана(ряд(пол_.c_str(), &Повтор::потоков)))
                   .arg(медиана(ряд(титул_.c_str(), &Повтор::потоков))),
               медиана(ряд(титул_.c_str(), &Повтор::потоков)) <=
                       медиана(ряд(пол_.c_str(), &Повтор::потоков))
                   ? "цель: не больше пола: в цели"
                   : "цель: не больше пола: ВНЕ ЦЕЛИ");
        строка("  переключений (ожиданий) к рисунку: пол, программа",
               QStringLiteral("%1, %2")
                   .arg(медиана(ряд(пол_.c_str(), &Повтор::переключений)))
                   .arg(медиана(ряд(титул_.c_str(), &Повтор::переключений))));
        строка("  вытеснений к рисунку: пол, программа",
               QStringLiteral("%1, %2")
                   .arg(медиана(ряд(пол_.c_str(), &Повтор::вытеснений)))
                   .arg(медиана(ряд(титул_.c_str(), &Повтор::вытеснений))));
    }
    {
        const double пик_пола = медиана(ряд("пол", &Повтор::пик_мб));
        const double пик_программы = медиана(ряд("титул", &Повтор::пик_мб));
        строка("пиковая память: пол, МБ", мб("пол", &Повтор::пик_мб));
        строка("пиковая память: программа, МБ", мб("титул", &Повтор::пик_мб));
        строка("  программа / пол, отношение медиан",
               QString::number(пик_программы / пик_пола, 'f', 3),
               (std::string("цель ≤ 1,2: ") + цель({пик_программы / пик_пола}, 1.2)).c_str());
    }
    if (есть_valgrind) {
        const auto пол_ = ряд("пол_команды", &Повтор::команд);
        const auto титул_ = ряд("титул_команды", &Повтор::команд);
        const double о = медиана(титул_) / медиана(пол_);
        std::printf("команды процессора от exec до нарисованного окна (callgrind, %zu пар):\n",
                    пол_.size());
        строка("пол, млн команд", разброс(пол_, 2));
        строка("программа, млн команд", разброс(титул_, 2));
        строка("программа / пол, отношение медиан", QString::number(о, 'f', 4),
               (std::string("цель ≤ 1,01: ") + цель({о}, 1.01)).c_str());
    } else {
        std::printf("команды процессора не сосчитаны: valgrind не установлен\n");
    }
    std::printf("\nОкно диаграмм из отчёта, первое открытие (с загрузкой библиотеки):\n");
    строка("32767 сеансов, от щелчка по «Диаграмма» до окна, мс", мс("диаграммы"));
    строка("  рост памяти (пик − до щелчка), МБ", мб("диаграммы", &Повтор::рост_мб));
    std::printf("\nОтчёт из главного меню, от щелчка по «Отчет» до нарисованного окна:\n");
    строка("пустой журнал, мс", мс("пустой"));
    строка("32767 сеансов, мс", мс("полный"));
    отношение("полный", "пустой", "полный / пустой, отношение медиан",
              "  медиана отношений в кругах (их разброс)", 1.5);
    const auto рост = ряд("полный", &Повтор::рост_мб);
    строка("рост памяти при открытии полного (пик − до щелчка), МБ", мб("полный", &Повтор::рост_мб),
           (std::string("цель ≤ 5: ") + цель(рост, 5)).c_str());
    строка("  то же для пустого, МБ", мб("пустой", &Повтор::рост_мб));
    строка("  рост пика программы от открытия полного, МБ", мб("полный", &Повтор::пик_мб));
    std::printf(
        "\nДругие способы заполнить поле (QPlainTextEdit на месте поля отчёта, 32767 сеансов):\n");
    строка("поле заполнено целиком, как прежде: до рисунка, мс", мс("целиком"));
    строка("  рост памяти, МБ", мб("целиком", &Повтор::рост_мб));
    строка("поле заполняется шагами после показа: до рисунка, мс", мс("по_шагам"));
    строка("  до последнего шага, мс", мс("по_шагам", &Повтор::заполнено_мс));
    строка("  рост памяти к последнему шагу, МБ", мб("по_шагам", &Повтор::рост_мб));
    std::printf("\n");
    std::fflush(stdout);
    return true;
}

}  // namespace холодные
