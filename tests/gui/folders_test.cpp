// The data folder as people really have it: run by users who are not root, in
// folders others share or may not write, with links planted by others, hard
// links, files mounted on their own, paths longer than the system's limit, a
// full disk, extended attributes, and whatever earlier copies left behind; and
// two copies started on the same data at the same instant.
//
// The tests run as root in CI; the runs as other users go through setpriv with
// numeric ids (no account needed) and are skipped, saying why, elsewhere.

#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/start.h"
#include "common/error_message.h"
#include "common/failure.h"
#include "session_support.h"
#include "store/folder.h"
#include "tariffs_support.h"
#include "users_support.h"
#include "windows/card.h"
#include "windows/clear_question.h"
#include "windows/menu.h"
#include "windows/result.h"
#include "windows/tariffs.h"

namespace Ввод_кредита = окна::Ввод_кредита;
namespace Вопрос_удаление = окна::Вопрос_удаление;
namespace Итог = окна::Итог;
namespace Меню = окна::Меню;
namespace Тарифы = окна::Тарифы;

namespace {

using namespace тест::пользователи;
using тест::Байты;

TEST_F(Папки, программа_от_имени_пользователей_в_их_папках) {
    if (const QString почему = почему_не_другие(); !почему.isEmpty())
        GTEST_SKIP() << почему.toStdString();
    const QByteArray кп1251 = "\xD4\xE0\xED\xED\xFB\xE5";  // «Данные» in code page 1251
    const auto нет_записи = [](const char* файл) {
        return общее(сбой::Доступ_запрещен,
                     QStringLiteral("Файл «%1» не записан: нет права записи в файл").arg(файл));
    };
    const Сбой чужая_ссылка(
        сбой::Доступ_запрещен,
        "Файл «Money.dat» не открыт: это символическая ссылка пользователя «4002» в папке "
        "«{база}/д», куда пишут и другие; по чужим ссылкам программа не пишет и не читает");
    const Случай_пользователей случаи[] = {
        {"папка без права записи, файлы с правом записи",
         [](const QByteArray&) {
             папка("д", 0, 0, 0755);
             три_файла("д", первый, общая_группа, 0644);
         },
         "д",
         {{первый, "стоимость=250;сеанс;тарифы;очистка", {}}},
         [](const QByteArray&) {
             EXPECT_EQ(байты("д/Money.dat"), тест::байты_денег(215, 0));
             EXPECT_EQ(байты("д/Result.dat"), сеанс_с_250());
             EXPECT_EQ(байты("д/Tariff.dat"), тарифы_99());
             for (const char* ф : {"д/Money.dat", "д/Tariff.dat"})
                 EXPECT_EQ(хозяин(ф), (Хозяин{первый, общая_группа, 0644, 1}));
             EXPECT_EQ(QDir("д").entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
         }},
        // Nothing to write in place: the files are missing and cannot be made.
        {"папка без права записи и без файлов",
         [](const QByteArray&) { папка("д", 0, 0, 0755); },
         "д",
         {{первый,
           "стоимость=250;сеанс",
           {общее(сбой::Доступ_запрещен,
                  "Файл «Money.dat» не создан: нет права записи в папку «{база}/д»"),
            общее(сбой::Доступ_запрещен,
                  "Файл «Result.dat» не создан: нет права записи в папку «{база}/д»")}}},
         [](const QByteArray&) {
             EXPECT_EQ(QDir("д").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                       QStringList{});
         }},
        {"файлы только для чтения",
         [](const QByteArray&) {
             папка("д", первый, общая_группа, 0755);
             три_файла("д", первый, общая_группа, 0444);
         },
         "д",
         {{первый,
           "стоимость=250;сеанс;тарифы;очистка",
           {нет_записи("Money.dat"), нет_записи("Result.dat"), нет_записи("Tariff.dat"),
            нет_записи("Money.dat")}}},
         [](const QByteArray&) {
             EXPECT_EQ(байты("д/Money.dat"), тест::байты_денег(100, 0));
             EXPECT_EQ(байты("д/Result.dat"), Байты{});
             EXPECT_EQ(байты("д/Tariff.dat"), тест::файл_тарифов(тест::понедельник()));
         }},
        // The second user's save may not give the file back to the first; the
        // file is written in place and stays the first user's.
        {"папка группы, стоимость сохраняет второй, сеанс учитывает первый",
         [](const QByteArray&) {
             папка("д", 0, общая_группа, 02770);
             три_файла("д", первый, общая_группа, 0660);
         },
         "д",
         {{второй, "стоимость=250", {}}, {первый, "сеанс", {}}, {второй, "тарифы", {}}},
         [](const QByteArray&) {
             EXPECT_EQ(байты("д/Money.dat"), тест::байты_денег(215, 1));
             EXPECT_EQ(байты("д/Result.dat"), сеанс_с_250());
             EXPECT_EQ(байты("д/Tariff.dat"), тарифы_99());
             for (const char* ф : {"д/Money.dat", "д/Result.dat", "д/Tariff.dat"})
                 EXPECT_EQ(хозяин(ф), (Хозяин{первый, общая_группа, 0660, 1})) << ф;
         }},
        {"имя папки в кодовой странице 1251",
         [кп1251](const QByteArray&) {
             папка(кп1251, первый, общая_группа, 0700);
             три_файла(кп1251, первый, общая_группа, 0600);
         },
         кп1251,
         {{первый, "занять;стоимость=250;сеанс;тарифы", {}}},
         [кп1251](const QByteArray&) {
             EXPECT_EQ(байты(кп1251 + "/Money.dat"), тест::байты_денег(215, 1));
             EXPECT_EQ(байты(кп1251 + "/Tariff.dat"), тарифы_99());
             EXPECT_EQ(хозяин(кп1251 + "/Money.dat"), (Хозяин{первый, общая_группа, 0600, 1}));
         }},
        {"папка ссылок только для чтения",
         [](const QByteArray&) {
             папка("карта", первый, общая_группа, 0755);
             три_файла("карта", первый, общая_группа, 0644);
             папка("д", 0, 0, 0755);
             for (const char* имя : {"Money.dat", "Result.dat", "Tariff.dat"})
                 ссылка(QByteArray("../карта/") + имя, QByteArray("д/") + имя, первый);
             ASSERT_EQ(::chmod("д", 0555), 0);
         },
         "д",
         {{первый, "занять;стоимость=250;сеанс;тарифы", {}}},
         [](const QByteArray&) {
             EXPECT_TRUE(QFileInfo("д/Money.dat").isSymLink());
             EXPECT_EQ(байты("карта/Money.dat"), тест::байты_денег(215, 1));
             EXPECT_EQ(байты("карта/Tariff.dat"), тарифы_99());
             // The lock lies beside the data, in the folder the links lead to.
             EXPECT_EQ(
                 QDir("карта").entryList(QDir::Files | QDir::Hidden),
                 (QStringList{хранилище::имя_замка, "Money.dat", "Result.dat", "Tariff.dat"}));
         }},
        // A member of the group replaces Money.dat with a link to the first
        // user's private notes: nothing is read or written through it.
        {"ссылка второго в общей папке на личный файл первого",
         [](const QByteArray& база) {
             папка("дом", первый, общая_группа, 0700);
             файл("дом/заметки.txt", Байты(16, 'z'), первый, общая_группа, 0600);
             папка("д", 0, общая_группа, 02770);
             три_файла("д", первый, общая_группа, 0660);
             ASSERT_EQ(::unlink("д/Money.dat"), 0);
             ссылка(база + "/дом/заметки.txt", "д/Money.dat", второй);
         },
         "д",
         // The card window reads Money.dat with no handler of its own: the
         // program ends on it. The session reports it and goes on.
         {{первый,
           "стоимость=250;сеанс",
           {сообщение_о_сбое(чужая_ссылка),
            общее(сбой::Доступ_запрещен, чужая_ссылка.описание())}}},
         [](const QByteArray&) {
             EXPECT_EQ(байты("дом/заметки.txt"), Байты(16, 'z'));
             EXPECT_EQ(байты("д/Result.dat"), Байты{});
         }},
        {"своя ссылка в общей папке и чужая в папке только своей",
         [](const QByteArray& база) {
             папка("карта", первый, общая_группа, 0700);
             три_файла("карта", первый, общая_группа, 0600);
             папка("д", 0, общая_группа, 02770);
             ссылка(база + "/карта/Money.dat", "д/Money.dat", первый);
             папка("д/своя", первый, общая_группа, 0700);
             ссылка(база + "/карта/Tariff.dat", "д/Tariff.dat", первый);
             ссылка(база + "/карта/Result.dat", "д/своя/журнал", второй);
             ссылка("своя/журнал", "д/Result.dat", первый);
         },
         "д",
         {{первый, "стоимость=250;сеанс", {}}},
         [](const QByteArray&) {
             EXPECT_EQ(байты("карта/Money.dat"), тест::байты_денег(215, 1));
             EXPECT_EQ(байты("карта/Result.dat"), сеанс_с_250());
         }},
        // The owner's own access list and attribute go with the file into its
        // replacement.
        {"список доступа и атрибут пользователя",
         [](const QByteArray&) {
             папка("д", первый, общая_группа, 0700);
             три_файла("д", первый, общая_группа, 0640);
             ASSERT_EQ(::setxattr("д/Money.dat", "user.метка", "карта", 10, 0), 0);
             const Байты список = список_доступа();
             ASSERT_EQ(::setxattr("д/Money.dat", "system.posix_acl_access", список.data(),
                                  список.size(), 0),
                       0);
         },
         "д",
         {{первый, "стоимость=250", {}}},
         [](const QByteArray&) {
             EXPECT_EQ(байты("д/Money.dat"), тест::байты_денег(250, 0));
             EXPECT_EQ(атрибут("д/Money.dat", "user.метка"),
                       Байты({0xD0, 0xBA, 0xD0, 0xB0, 0xD1, 0x80, 0xD1, 0x82, 0xD0, 0xB0}));
             EXPECT_EQ(атрибут("д/Money.dat", "system.posix_acl_access"), список_доступа());
             EXPECT_EQ(хозяин("д/Money.dat").права, 0670u);
         }},
    };
    for (const Случай_пользователей& с : случаи) {
        новый_случай();
        пройти(с, {"д", "карта", "дом", кп1251.constData()});
    }
}

// --- saves in places out of the ordinary -------------------------------------------

ino_t узел(const QByteArray& путь) {
    struct stat о {};
    ::stat(путь.constData(), &о);
    return о.st_ino;
}

// A file system of its own, mounted on a folder while it lives (root only).
class Монтаж {
  public:
    Монтаж(const QByteArray& что, const QByteArray& куда, const char* вид, unsigned long флаги,
           const char* параметры)
        : куда_(QFile::encodeName(QDir::currentPath()) + "/" + куда) {
        есть_ = ::mount(что.constData(), куда_.constData(), вид, флаги, параметры) == 0;
    }
    ~Монтаж() {
        if (есть_) ::umount2(куда_.constData(), MNT_DETACH);
    }
    bool есть() const { return есть_; }

  private:
    QByteArray куда_;
    bool есть_ = false;
};

// A chain of folders deeper than a path may be long: `уровней` names of 240
// bytes each, made and entered one from the other; the working folder ends at
// the deepest. Removed again, deepest first, when it goes.
class Глубокая_папка {
  public:
    explicit Глубокая_папка(int уровней) {
        for (int i = 0; i < 120; ++i) имя_ += "д";
        for (int i = 0; i < уровней; ++i) {
            if (::mkdir(имя_.constData(), 0755) != 0 || ::chdir(имя_.constData()) != 0) return;
            ++глубина_;
        }
    }
    ~Глубокая_папка() {
        for (const char* ф : {"Money.dat", "Result.dat", "Tariff.dat"}) ::unlink(ф);
        for (; глубина_ > 0; --глубина_) {
            if (::chdir("..") != 0 || ::rmdir(имя_.constData()) != 0) return;
        }
    }
    int глубина() const { return глубина_; }

  private:
    QByteArray имя_;
    int глубина_ = 0;
};

// Where replacing a file would not keep it as it was, or would not work at all,
// the save goes on in place; elsewhere it replaces the file. Either way the new
// bytes land, and leftovers of the program's own are cleared while no file of
// anyone else is touched.
TEST_F(Папки, сохранение_там_где_замена_не_годится) {
    if (!под_root()) GTEST_SKIP() << "монтирование и чужие владельцы нужны root";
    struct Случай {
        const char* что;
        // Makes the case in the working folder and enters the folder to run in;
        // gives what must live while the steps run. Empty: the case cannot be made here.
        std::function<std::shared_ptr<void>()> подготовить;
        QString шаги;
        QStringList сообщения;
        bool на_месте;  // Money.dat keeps its inode
        std::function<void()> проверить;
    };
    const auto обычная = [](mode_t права = 0644) {
        папка("д", 0, 0, 0755);
        три_файла("д", 0, 0, права);
        EXPECT_EQ(::chdir("д"), 0);
    };
    const Случай случаи[] = {
        {"жёсткие ссылки из второй папки: сеанс в каждой",
         [] {
             папка("а", 0, 0, 0755);
             три_файла("а", 0, 0, 0644);
             папка("д", 0, 0, 0755);
             for (const char* ф : {"/Money.dat", "/Result.dat", "/Tariff.dat"})
                 EXPECT_EQ(
                     ::link(("а" + QByteArray(ф)).constData(), ("д" + QByteArray(ф)).constData()),
                     0);
             EXPECT_EQ(::chdir("а"), 0);
             return std::make_shared<int>();
         },
         "сеанс",
         {},
         true,
         [this] {
             // The second session, from the other folder, after the first.
             EXPECT_EQ(::chdir("../д"), 0);
             шаги("сеанс");
             EXPECT_TRUE(сообщения.isEmpty());
             for (const char* п : {"../а/", "../д/"}) {
                 EXPECT_EQ(байты(QByteArray(п) + "Money.dat"), тест::байты_денег(30, 2)) << п;
                 EXPECT_EQ(байты(QByteArray(п) + "Result.dat").size(), 2u * 56) << п;
                 EXPECT_EQ(хозяин(QByteArray(п) + "Money.dat").ссылок, 2u);
             }
         }},
        {"файл, смонтированный поверх Money.dat",
         [обычная]() -> std::shared_ptr<void> {
             папка("свой", 0, 0, 0755);
             файл("свой/деньги", тест::байты_денег(5, 0), 0, 0, 0644);
             обычная();
             auto м =
                 std::make_shared<Монтаж>("../свой/деньги", "Money.dat", nullptr, MS_BIND, nullptr);
             if (!м->есть()) return {};
             return м;
         },
         "стоимость=250",
         {},
         true,
         [] { EXPECT_EQ(байты("../свой/деньги"), тест::байты_денег(250, 0)); }},
        {"путь длиннее 4096 байт",
         []() -> std::shared_ptr<void> {
             auto г = std::make_shared<Глубокая_папка>(20);
             if (г->глубина() < 20) return {};
             три_файла(".", 0, 0, 0644);
             return г;
         },
         "занять;стоимость=250;сеанс;тарифы",
         {},
         false,
         [] {
             EXPECT_EQ(байты("Money.dat"), тест::байты_денег(215, 1));
             EXPECT_EQ(байты("Result.dat"), сеанс_с_250());
             EXPECT_EQ(байты("Tariff.dat"), тарифы_99());
         }},
        // The program works by the folder, not by its name.
        {"папка переименована во время работы",
         [обычная] {
             обычная();
             EXPECT_EQ(::rename("../д", "../другая"), 0);
             return std::make_shared<int>();
         },
         "занять;стоимость=250;сеанс",
         {},
         false,
         [] {
             EXPECT_EQ(байты("../другая/Money.dat"), тест::байты_денег(215, 1));
             EXPECT_EQ(байты("../другая/Result.dat"), сеанс_с_250());
         }},
        // A page of a small memory disk is left for nothing: the card value fits
        // where the old one lies, the new session does not.
        {"маленький заполненный диск в памяти",
         []() -> std::shared_ptr<void> {
             папка("д", 0, 0, 0755);
             auto м = std::make_shared<Монтаж>("vremiks", "д", "tmpfs", 0, "size=64k");
             if (!м->есть()) return {};
             три_файла("д", 0, 0, 0644);
             const int fd = ::open("д/заполнитель", O_WRONLY | O_CREAT, 0644);
             const Байты кусок(4096, 1);
             while (::write(fd, кусок.data(), кусок.size()) > 0) {
             }
             ::close(fd);
             EXPECT_EQ(::chdir("д"), 0);
             return м;
         },
         "стоимость=250;тарифы;сеанс",
         {общее(сбой::Диск_заполнен, "Файл «Result.dat» не записан: диск заполнен")},
         true,
         [] {
             EXPECT_EQ(байты("Money.dat"), тест::байты_денег(250, 0));
             EXPECT_EQ(байты("Tariff.dat"), тарифы_99());
             EXPECT_EQ(байты("Result.dat"), Байты{});
             EXPECT_EQ(::chdir(".."), 0);
         }},
        // The bytes past the record are carried piece by piece, holes left holes.
        {"Money.dat в 64 ГиБ почти из одних дыр",
         [обычная]() -> std::shared_ptr<void> {
             обычная();
             if (::truncate("Money.dat", std::int64_t{64} << 30) != 0) return {};
             return std::make_shared<int>();
         },
         "стоимость=250",
         {},
         false,
         [] {
             struct stat о {};
             ::stat("Money.dat", &о);
             EXPECT_EQ(о.st_size, std::int64_t{64} << 30);
             EXPECT_LT(о.st_blocks, 1024);
             Байты начало(6);
             const int fd = ::open("Money.dat", O_RDONLY);
             EXPECT_EQ(::pread(fd, начало.data(), 6, 0), 6);
             ::close(fd);
             EXPECT_EQ(начало, тест::байты_денег(250, 0));
         }},
        // root gives the new file the old one's owner and group; its attribute goes too.
        {"файл другого владельца с атрибутом, сохраняет root",
         [обычная] {
             обычная();
             EXPECT_EQ(::chown("Money.dat", первый, общая_группа), 0);
             EXPECT_EQ(::chmod("Money.dat", 0640), 0);
             EXPECT_EQ(::setxattr("Money.dat", "user.метка", "1", 1, 0), 0);
             return std::make_shared<int>();
         },
         "стоимость=250",
         {},
         false,
         [] {
             EXPECT_EQ(хозяин("Money.dat"), (Хозяин{первый, общая_группа, 0640, 1}));
             EXPECT_EQ(атрибут("Money.dat", "user.метка"), Байты{'1'});
         }},
        // Beside the file a link leads to: the user's own "<file>.tmp", a link and
        // a name near the program's own pattern stay; only the program's leftover goes.
        {"оставленное рядом с файлом, куда ведёт ссылка",
         [] {
             папка("карта", 0, 0, 0755);
             файл("карта/деньги", тест::байты_денег(100, 0), 0, 0, 0644);
             файл("карта/деньги.tmp", {'m', 'y'}, 0, 0, 0644);
             файл("карта/.деньги.0badf00d.vremiks-tmp", тест::байты_денег(1, 1), 0, 0, 0600);
             файл("карта/.деньги.1234.vremiks-tmp", {'x'}, 0, 0, 0600);
             ссылка("деньги.tmp", "карта/.деньги.deadbeef.vremiks-tmp", 0);
             папка("д", 0, 0, 0755);
             ссылка("../карта/деньги", "д/Money.dat", 0);
             EXPECT_EQ(::chdir("д"), 0);
             return std::make_shared<int>();
         },
         "занять;стоимость=250",
         {},
         false,
         [] {
             EXPECT_EQ(байты("../карта/деньги"), тест::байты_денег(250, 0));
             EXPECT_EQ(байты("../карта/деньги.tmp"), (Байты{'m', 'y'}));
             QStringList есть = QDir("../карта")
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
             есть.sort();
             EXPECT_EQ(есть, (QStringList{хранилище::имя_замка, ".деньги.1234.vremiks-tmp",
                                          ".деньги.deadbeef.vremiks-tmp", "деньги", "деньги.tmp"}));
         }},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        const QByteArray база = QFile::encodeName(QDir::currentPath());
        std::shared_ptr<void> живёт = с.подготовить();
        if (!живёт) {
            std::printf("[ ПРОПУЩЕН  ] %s: здесь не сделать\n", с.что);
            ::chdir(база.constData());
            continue;
        }
        // Held open, the old file's inode cannot be given to a new file meanwhile.
        const int прежний = ::open("Money.dat", O_RDONLY);
        struct stat о {};
        ::fstat(прежний, &о);
        шаги(с.шаги);
        EXPECT_EQ(сообщения, с.сообщения);
        EXPECT_EQ(узел("Money.dat") == о.st_ino, с.на_месте);
        ::close(прежний);
        с.проверить();
        // Unmounted, and a deep chain removed from its bottom, before leaving.
        живёт.reset();
        ::chdir(база.constData());
    }
}

// --- one copy per card's data ---------------------------------------------------

// Whatever an earlier version's lock file left, or a copy killed right after
// it took the folder: the next start runs, and leaves the file alone.
TEST_F(Папки, остатки_прежних_замков_не_мешают_запуску) {
    struct Случай {
        const char* что;
        std::function<void()> оставить;
    };
    const Случай случаи[] = {
        {"пустой файл", [] { файл(".vremiks.lock", {}, 0, 0, 0644); }},
        {"мусор", [] { файл(".vremiks.lock", Байты(40, 0xFE), 0, 0, 0644); }},
        {"папка", [] { папка(".vremiks.lock", 0, 0, 0755); }},
        {"без права чтения",
         [] {
             файл(".vremiks.lock", {'1', '\n'}, второй, второй, 0);
         }},
        {"с другой машины",
         [] {
             const QByteArray т = "4242\nvremiks\nдругая-машина\n";
             файл(".vremiks.lock", Байты(т.begin(), т.end()), 0, 0, 0644);
         }},
        {"копия убита сразу после запуска",
         [] {
             auto п = программа();
             ASSERT_TRUE(тест::дождаться_замка(*п, "."));
             остановить(*п);
         }},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        ASSERT_NO_FATAL_FAILURE(с.оставить());
        const Байты было = байты(".vremiks.lock");
        EXPECT_TRUE(приложение::занять_папку());
        EXPECT_TRUE(сообщения.isEmpty());
        приложение::освободить_папку();
        EXPECT_EQ(байты(".vremiks.lock"), было);
    }
}

// A second copy comes to the data the first one works on, by the same folder,
// by hard links, by links or from the folder the links lead to: it says so,
// names the folder, and touches nothing. Once the first has gone, it runs.
TEST_F(Папки, вторая_копия_по_любой_дороге_к_тем_же_данным_не_запускается) {
    const QByteArray кп1251 = "\xD4\xE0\xED\xED\xFB\xE5";
    struct Случай {
        const char* что;
        std::function<void()> подготовить;
        QByteArray первая;               // where the first copy runs
        std::vector<QByteArray> держит;  // what it must hold, from there
        QByteArray вторая;               // where the second starts
        QByteArray занята;               // the folder its message names
    };
    const auto папка_с_данными = [](const QByteArray& имя) {
        папка(имя, 0, 0, 0755);
        три_файла(имя, 0, 0, 0644);
    };
    const auto папка_ссылок = [&](const QByteArray& имя, const QByteArray& куда) {
        папка_с_данными(куда);
        папка(имя, 0, 0, 0755);
        for (const char* ф : {"Money.dat", "Result.dat", "Tariff.dat"})
            ссылка("../" + куда + "/" + ф, имя + "/" + ф, 0);
        // Read-only, as an unpacked archive of links may be: the lock needs no write.
        ASSERT_EQ(::chmod(имя.constData(), 0555), 0);
    };
    const Случай случаи[] = {
        {"та же папка", [&] { папка_с_данными("а"); }, "а", {".", "Money.dat"}, "а", "а"},
        {"имя папки в кодовой странице 1251",
         [&] { папка_с_данными(кп1251); },
         кп1251,
         {"."},
         кп1251,
         кп1251},
        {"жёсткие ссылки на файлы первой папки",
         [&] {
             папка_с_данными("а");
             папка("б", 0, 0, 0755);
             for (const char* ф : {"/Money.dat", "/Result.dat", "/Tariff.dat"})
                 ASSERT_EQ(
                     ::link(("а" + QByteArray(ф)).constData(), ("б" + QByteArray(ф)).constData()),
                     0);
         },
         "а",
         {".", "Money.dat", "Result.dat", "Tariff.dat"},
         "б",
         "б"},
        {"первая по ссылкам, вторая в папке, куда они ведут",
         [&] { папка_ссылок("а", "карта"); },
         "а",
         {".", "../карта"},
         "карта",
         "карта"},
        // The message names the folder the taken file lies in, whichever of the
        // shared files comes first in the lock order: inode numbers follow no
        // order of making (a file may get a lower one than its folder).
        {"первая в папке данных, вторая по ссылкам на неё",
         [&] { папка_ссылок("а", "карта"); },
         "карта",
         {"."},
         "а",
         "карта"},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        const QByteArray база = QFile::encodeName(QDir::currentPath());
        ASSERT_NO_FATAL_FAILURE(с.подготовить());
        ASSERT_EQ(::chdir(с.первая.constData()), 0);
        auto первая = программа();
        for (const QByteArray& что : с.держит)
            EXPECT_TRUE(тест::дождаться_замка(*первая, что)) << что.toStdString();
        ASSERT_EQ(::chdir((база + "/" + с.вторая).constData()), 0);
        // The second copy may leave a lock file of its own: its contents never matter.
        const auto что_есть = [] {
            QStringList есть = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
            есть.removeAll(хранилище::имя_замка);
            return есть;
        };
        const QStringList было = что_есть();

        EXPECT_FALSE(приложение::занять_папку());
        EXPECT_EQ(сообщения, QStringList{занята(QFile::decodeName(база + "/" + с.занята))});
        EXPECT_EQ(что_есть(), было);
        EXPECT_EQ(первая->state(), QProcess::Running);

        остановить(*первая);
        сообщения.clear();
        EXPECT_TRUE(приложение::занять_папку());
        EXPECT_TRUE(сообщения.isEmpty());
        приложение::освободить_папку();
        ASSERT_EQ(::chdir(база.constData()), 0);
        убрать(кп1251.constData());
    }
}

constexpr const char* копия_среда = "VREMIKS_RACE_COPY";

// Two copies started on one folder at the same instant, many times over: each
// time exactly one takes it and the other gives up.
TEST_F(Папки, две_копии_запущенные_разом_одна_работает) {
    for (int раз = 0; раз < 25; ++раз) {
        SCOPED_TRACE(раз);
        новый_случай();
        три_файла(".", 0, 0, 0644);
        std::unique_ptr<QProcess> копии[2];
        for (auto& к : копии) {
            к = std::make_unique<QProcess>();
            QProcessEnvironment среда = QProcessEnvironment::systemEnvironment();
            среда.insert(копия_среда, "1");
            к->setProcessEnvironment(среда);
            к->start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=Папки_копия.занять_в_своём_процессе"});
        }
        // Both ready, then both let go at once.
        for (auto& к : копии) {
            while (!к->readAll().contains("готова")) ASSERT_TRUE(к->waitForReadyRead(30000));
        }
        for (auto& к : копии) к->write("\n");
        QStringList итоги;
        for (auto& к : копии) {
            QByteArray вывод;
            while (!вывод.contains("взята") && !вывод.contains("занята")) {
                ASSERT_TRUE(к->waitForReadyRead(30000)) << вывод.toStdString();
                вывод += к->readAll();
            }
            итоги << (вывод.contains("занята") ? "занята" : "взята");
        }
        итоги.sort();
        EXPECT_EQ(итоги, (QStringList{"взята", "занята"}));
        for (auto& к : копии) {
            к->closeWriteChannel();
            EXPECT_TRUE(к->waitForFinished(30000));
        }
        EXPECT_EQ(байты("Money.dat"), тест::байты_денег(100, 0));
    }
}

// A copy of the program's start in a process of its own, in folder `папка`:
// "взята" or "занята".
QString копия_в(const QByteArray& папка) {
    QProcess к;
    QProcessEnvironment среда = QProcessEnvironment::systemEnvironment();
    среда.insert(копия_среда, "1");
    к.setProcessEnvironment(среда);
    к.setWorkingDirectory(QFile::decodeName(папка));
    к.start(QCoreApplication::applicationFilePath(),
            {"--gtest_filter=Папки_копия.занять_в_своём_процессе"});
    QByteArray вывод;
    while (!вывод.contains("готова") && к.waitForReadyRead(30000)) вывод += к.readAll();
    к.write("\n");
    while (!вывод.contains("взята") && !вывод.contains("занята") && к.waitForReadyRead(30000))
        вывод += к.readAll();
    к.closeWriteChannel();
    к.waitForFinished(30000);
    return вывод.contains("занята") ? "занята" : вывод.contains("взята") ? "взята" : вывод;
}

// Files that the running copy made, or replaced by a save, after it started
// are held too: hard links to them made meanwhile give a second copy nothing.
TEST_F(Папки, файлы_созданные_и_заменённые_после_запуска_тоже_заняты) {
    папка("а", 0, 0, 0755);
    папка("б", 0, 0, 0755);
    ASSERT_EQ(::chdir("а"), 0);
    ASSERT_TRUE(приложение::занять_папку());
    шаги("стоимость=250;тарифы");
    EXPECT_TRUE(сообщения.isEmpty());
    for (const char* ф : {"Money.dat", "Tariff.dat"})
        ASSERT_EQ(::link(ф, (QByteArray("../б/") + ф).constData()), 0);
    EXPECT_EQ(копия_в("../б"), "занята");
    приложение::освободить_папку();
    EXPECT_EQ(копия_в("../б"), "взята");
}

// One copy's side of the race above: ready, the start signal, the folder
// taken or not, and held until told to end. It exists only in a copy the race
// starts, which it tells by the environment, so a run has nothing to skip.
class Занять_в_своём_процессе : public ::testing::Test {
  public:
    void TestBody() override {
        QStringList сообщения;
        формы::установить_ответчик([&](const QString& т) { сообщения << т; });
        std::printf("готова\n");
        std::fflush(stdout);
        char строка[8];
        ASSERT_NE(std::fgets(строка, sizeof строка, stdin), nullptr);
        const bool взята = приложение::занять_папку();
        std::printf(взята ? "взята\n" : "занята\n");
        std::fflush(stdout);
        EXPECT_EQ(сообщения.isEmpty(), взята);
        while (std::fgets(строка, sizeof строка, stdin)) {
        }
        if (взята) приложение::освободить_папку();
        формы::установить_ответчик({});
    }
};

const bool занять_в_своём_процессе =
    std::getenv(копия_среда) != nullptr &&
    (::testing::RegisterTest("Папки_копия", "занять_в_своём_процессе", nullptr, nullptr, __FILE__,
                             __LINE__,
                             []() -> ::testing::Test* { return new Занять_в_своём_процессе; }),
     true);

}  // namespace
