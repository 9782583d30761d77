// The lock that keeps two copies of the program off one card, as the card's
// writers and its readers meet it: a reader who holds locks of his own on the
// folder or on Money.dat, or runs the program there, keeps no owner from
// working and can himself only read; two copies in a folder that may not be
// listed, or by links into a folder with no data yet, are kept apart; a file
// system without locks is named once at start; a FUSE view keeps copies
// apart within it.
//
// The runs as other users go through setpriv with numeric ids (tests/gui/
// users_support.h) and are skipped, saying why, where the machine does not
// allow them.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/start.h"
#include "common/failure.h"
#include "faults_support.h"
#include "store/folder.h"
#include "users_support.h"
#include "windows/card.h"
#include "windows/menu.h"
#include "windows/report.h"

namespace {

using namespace тест::пользователи;
using тест::Байты;

namespace Ввод_кредита = окна::Ввод_кредита;
namespace Меню = окна::Меню;

constexpr const char* держать_среда = "VREMIKS_HOLD";

class Замки : public Папки {
  protected:
    // While a copy of this user holds folder `первая` (from the case's folder),
    // a start in folder `вторая` gives up, naming folder `занята_папка`.
    void вторая_не_запускается(const QByteArray& первая, const QByteArray& вторая,
                               const QByteArray& занята_папка);
};

// Another process that holds something while a test goes on: this test
// program's holder below, run as user `кто` (through setpriv) or as this user,
// in folder `папка`. `что` is "flock:ПУТЬ" or "fcntl:ПУТЬ" (a lock of that
// kind on a descriptor open for reading: flock(LOCK_EX), or an fcntl read
// lock on the whole file), "занять" (the folder taken as at the program's
// start) or "программа" (that, the title window and the report open). It holds until it is
// destroyed.
class Держатель {
  public:
    Держатель(uid_t кто, const QByteArray& папка, const QString& что) {
        QProcessEnvironment среда = QProcessEnvironment::systemEnvironment();
        среда.insert(держать_среда, что);
        среда.insert(
            папка_среда,
            QString::fromLatin1((QFile::encodeName(QDir::currentPath()) + "/" + папка).toHex()));
        среда.insert("HOME", "/tmp");
        п_.setProcessEnvironment(среда);
        п_.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList тест = {тесты_для_всех(), "--gtest_filter=Замки_держатель.держать"};
        if (кто == ::geteuid()) {
            п_.start(тест.front(), тест.mid(1));
        } else {
            п_.start(setpriv(), QStringList{QStringLiteral("--reuid=%1").arg(кто),
                                            QStringLiteral("--regid=%1").arg(общая_группа),
                                            "--clear-groups", "--"} +
                                    тест);
        }
        while (!вывод_.contains("держу\n") && п_.waitForReadyRead(60000)) вывод_ += п_.readAll();
    }
    ~Держатель() {
        п_.closeWriteChannel();
        if (!п_.waitForFinished(30000)) п_.kill();
        п_.waitForFinished();
    }
    bool держит() const { return вывод_.contains("держу\n") && п_.state() == QProcess::Running; }
    qint64 pid() const { return п_.processId(); }
    std::string вывод() const { return вывод_.toStdString(); }

  private:
    QProcess п_;
    QByteArray вывод_;
};

void Замки::вторая_не_запускается(const QByteArray& первая, const QByteArray& вторая,
                                  const QByteArray& занята_папка) {
    const QString база = QDir::currentPath();
    Держатель копия(::geteuid(), первая, "занять");
    ASSERT_TRUE(копия.держит()) << копия.вывод();
    ASSERT_TRUE(QDir::setCurrent(база + "/" + QFile::decodeName(вторая)));
    EXPECT_FALSE(приложение::занять_папку());
    EXPECT_EQ(сообщения, QStringList{занята(база + "/" + QFile::decodeName(занята_папка))});
    ASSERT_TRUE(QDir::setCurrent(база));
}

// A reader of the card (user 4002, who may read the files but not write them,
// in a folder he may write too) holds a lock of his own on the folder or on
// Money.dat, or runs the program there: the owner (4001) starts all the same,
// takes the folder and saves.
TEST_F(Замки, читатель_не_мешает_владельцу_запуститься) {
    if (const QString почему = почему_не_другие(); !почему.isEmpty())
        GTEST_SKIP() << почему.toStdString();
    for (const char* что : {"flock:.", "flock:Money.dat", "fcntl:.", "fcntl:Money.dat",
                            "fcntl:Result.dat", "программа"}) {
        SCOPED_TRACE(что);
        новый_случай();
        ASSERT_EQ(::chmod(".", 0755), 0);
        папка("д", 0, общая_группа, 02775);
        три_файла("д", первый, общая_группа, 0644);
        {
            Держатель читатель(второй, "д", QString::fromUtf8(что));
            ASSERT_TRUE(читатель.держит()) << читатель.вывод();
            EXPECT_EQ(как_пользователь(первый, "д", "занять;стоимость=250").сообщения,
                      QStringList{});
            EXPECT_TRUE(читатель.держит()) << читатель.вывод();
        }
        EXPECT_EQ(байты("д/Money.dat"), тест::байты_денег(250, 0));
        убрать("д");
    }
}

// The reader himself runs the program: the report is there to read, every
// save says why it cannot be made, no file is written or made, no lock file
// either; the owner's next start and save go as usual.
TEST_F(Замки, копия_читателя_показывает_отчёт_и_не_сохраняет) {
    if (const QString почему = почему_не_другие(); !почему.isEmpty())
        GTEST_SKIP() << почему.toStdString();
    const auto только_читает = [](const char* файл) {
        return общее(сбой::Доступ_запрещен,
                     QStringLiteral("Файл «%1» не записан: эта копия программы только читает "
                                    "данные карты, потому что вам нельзя писать в её файлы в "
                                    "папке «{база}/д»")
                         .arg(файл));
    };
    const Случай_пользователей случай = {
        "читатель в папке, куда он может писать",
        [](const QByteArray&) {
            папка("д", 0, общая_группа, 02775);
            три_файла("д", первый, общая_группа, 0644);
            файл("д/Money.dat", тест::байты_денег(215, 1), первый, общая_группа, 0644);
            файл("д/Result.dat", сеанс_с_250(), первый, общая_группа, 0644);
        },
        "д",
        {{второй,
          "занять;отчёт;стоимость=250;сеанс;тарифы;очистка",
          {QStringLiteral("отчёт: 1     Понедельник    17  -  0    19  -  0    2        17,5       "
                          "35         215"),
           только_читает("Money.dat"), только_читает("Result.dat"), только_читает("Tariff.dat"),
           только_читает("Money.dat")}},
         {первый, "занять;стоимость=250", {}}},
        [](const QByteArray&) {
            EXPECT_EQ(байты("д/Money.dat"), тест::байты_денег(250, 1));
            EXPECT_EQ(байты("д/Result.dat"), сеанс_с_250());
            EXPECT_EQ(байты("д/Tariff.dat"), тест::файл_тарифов(тест::понедельник()));
            // The lock file is the owner's, made by his start.
            EXPECT_EQ(хозяин(QByteArray("д/") + хранилище::имя_замка),
                      (Хозяин{первый, общая_группа, 0600, 1}));
        }};
    пройти(случай, {"д"});
}

// The lock file takes the data files' owner and group where the user may
// give them, and gives the group access only where the group may write the
// data; others never get any.
TEST_F(Замки, файл_замка_как_у_данных_и_без_доступа_другим) {
    if (const QString почему = почему_не_другие(); !почему.isEmpty())
        GTEST_SKIP() << почему.toStdString();
    const Случай_пользователей случаи[] = {
        {"данные группы, сохраняет второй",
         [](const QByteArray&) {
             папка("д", 0, общая_группа, 02770);
             три_файла("д", первый, общая_группа, 0660);
         },
         "д",
         {{второй, "занять;стоимость=250", {}}, {первый, "занять;сеанс", {}}},
         [](const QByteArray&) {
             EXPECT_EQ(байты("д/Money.dat"), тест::байты_денег(215, 1));
             EXPECT_EQ(хозяин(QByteArray("д/") + хранилище::имя_замка),
                       (Хозяин{второй, общая_группа, 0660, 1}));
         }},
        {"новая папка пользователя",
         [](const QByteArray&) { папка("д", первый, общая_группа, 0755); },
         "д",
         {{первый, "занять;стоимость=250", {}}},
         [](const QByteArray&) {
             EXPECT_EQ(хозяин(QByteArray("д/") + хранилище::имя_замка),
                       (Хозяин{первый, общая_группа, 0600, 1}));
         }},
    };
    for (const Случай_пользователей& с : случаи) {
        новый_случай();
        пройти(с, {"д"});
    }
}

// On a disk mounted read-only no file may be written, root's neither: the
// copy holds no lock, shows the report, and a save says that the disk is
// read-only.
TEST_F(Замки, на_диске_только_для_чтения_копия_только_читает) {
    if (!под_root()) GTEST_SKIP() << "монтировать диск нужно root";
    ASSERT_TRUE(QDir().mkdir("диск"));
    const QByteArray диск = QFile::encodeName(QDir::currentPath() + "/диск");
    ASSERT_EQ(::mount("tmpfs", диск.constData(), "tmpfs", 0, "size=1m"), 0) << std::strerror(errno);
    struct Снять {
        QByteArray где;
        ~Снять() { ::umount2(где.constData(), MNT_DETACH); }
    } снять{диск};
    три_файла(диск, 0, 0, 0644);
    ASSERT_EQ(::mount(nullptr, диск.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    const QString база = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFile::decodeName(диск)));

    EXPECT_TRUE(приложение::занять_папку());
    EXPECT_TRUE(сообщения.isEmpty());
    в_меню();
    нажать(Меню::Отчет3);
    EXPECT_NE(окно(окна::Отчет11::имя), nullptr);
    нажать(окна::Отчет11::Возврат);
    нажать(Меню::Кредит);
    ввести(Ввод_кредита::Кредит2, "250");
    нажать(Ввод_кредита::да);
    EXPECT_EQ(сообщения,
              QStringList{общее(сбой::Доступ_запрещен,
                                QStringLiteral("Файл «Money.dat» не записан: эта копия программы "
                                               "только читает данные карты, потому что папка «") +
                                    QFile::decodeName(диск) +
                                    QStringLiteral("» на диске только для чтения"))});
    EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(100, 0));
    приложение::освободить_папку();
    ASSERT_TRUE(QDir::setCurrent(база));
}

// A folder the user may write but not list (0300): the first copy holds it,
// the files it makes too, and a second copy there gives up.
TEST_F(Замки, две_копии_в_папке_без_права_чтения_работает_одна) {
    if (const QString почему = почему_не_другие(); !почему.isEmpty())
        GTEST_SKIP() << почему.toStdString();
    папка("д", первый, общая_группа, 0300);
    const QString база = QDir::currentPath();
    {
        Держатель первая(первый, "д", "программа");
        ASSERT_TRUE(первая.держит()) << первая.вывод();
        EXPECT_TRUE(тест::держит_замок(первая.pid(), "д"));
        EXPECT_TRUE(тест::держит_замок(первая.pid(), "д/Money.dat"));
        EXPECT_EQ(как_пользователь(первый, "д", "занять").сообщения,
                  QStringList{занята(база + "/д")});
    }
    EXPECT_EQ(как_пользователь(первый, "д", "занять;стоимость=250").сообщения, QStringList{});
    EXPECT_EQ(байты("д/Money.dat"), тест::байты_денег(250, 0));
    ::chmod("д", 0700);
    убрать("д");
}

// Links into a folder that holds no data yet: the folder they lead to is
// held from the start, before any file is made there, whichever way the
// second copy comes.
TEST_F(Замки, папка_куда_ведут_ссылки_занята_до_первого_файла) {
    struct Случай {
        const char* что;
        QByteArray первая, вторая;
    };
    const Случай случаи[] = {
        {"первая по ссылкам", "а", "карта"},
        {"первая в папке, куда ведут ссылки", "карта", "а"},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        const QString база = QDir::currentPath();
        ASSERT_TRUE(QDir().mkdir("карта"));
        ASSERT_TRUE(QDir().mkdir("а"));
        for (const char* ф : {"Money.dat", "Result.dat", "Tariff.dat"})
            ASSERT_TRUE(QFile::link(QStringLiteral("../карта/") + ф, QStringLiteral("а/") + ф));
        вторая_не_запускается(с.первая, с.вторая, "карта");
        // Once the first has gone, it runs.
        сообщения.clear();
        ASSERT_TRUE(QDir::setCurrent(база + "/" + QFile::decodeName(с.вторая)));
        EXPECT_TRUE(приложение::занять_папку());
        EXPECT_TRUE(сообщения.isEmpty());
        приложение::освободить_папку();
        ASSERT_TRUE(QDir::setCurrent(база));
    }
}

// Leftovers of a save killed before its rename lie beside the file a link
// leads to, here in the same folder (Money.dat -> money.bin): the next start
// clears them, and only them.
TEST_F(Замки, оставленное_рядом_с_целью_ссылки_в_той_же_папке_убирается) {
    тест::записать_файл("money.bin", тест::байты_денег(100, 0));
    ASSERT_TRUE(QFile::link("money.bin", "Money.dat"));
    тест::записать_файл(".money.bin.0badf00d.vremiks-tmp", тест::байты_денег(1, 1));
    тест::записать_файл(".Money.dat.12345678.vremiks-tmp", тест::байты_денег(2, 2));
    тест::записать_файл(".money.bin.1234.vremiks-tmp", {'x'});
    ASSERT_TRUE(QDir().mkdir(".money.bin.deadbeef.vremiks-tmp"));

    ASSERT_TRUE(приложение::занять_папку());
    QStringList есть =
        QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    есть.sort();
    EXPECT_EQ(есть, (QStringList{".money.bin.1234.vremiks-tmp", ".money.bin.deadbeef.vremiks-tmp",
                                 хранилище::имя_замка, "Money.dat", "money.bin"}));
    в_меню();
    нажать(Меню::Кредит);
    ввести(Ввод_кредита::Кредит2, "250");
    нажать(Ввод_кредита::да);
    EXPECT_TRUE(сообщения.isEmpty());
    EXPECT_EQ(тест::байты_файла("money.bin"), тест::байты_денег(250, 0));
    EXPECT_TRUE(QFileInfo("Money.dat").isSymLink());
    приложение::освободить_папку();
}

// Where the file system gives no lock (as some network folders), the start
// says so once, before the first window, and the program works on; the files
// opened later say nothing more.
TEST_F(Замки, без_замков_файловой_системы_сказано_один_раз) {
    for (const int код : {ENOLCK, EOPNOTSUPP}) {
        SCOPED_TRACE(std::strerror(код));
        новый_случай();
        тест::записать_файл("Money.dat", тест::байты_денег(100, 0));
        тест::Сбой_вызовов нет_замков("fcntl", код);
        EXPECT_TRUE(приложение::занять_папку());
        EXPECT_EQ(сообщения,
                  QStringList{QStringLiteral("Файловая система папки «") + QDir::currentPath() +
                              QStringLiteral("» не даёт замков, поэтому программа не заметит "
                                             "вторую копию, запущенную с этими же данными. Не "
                                             "запускайте вторую копию: две копии могут потерять "
                                             "сеансы или деньги.")});
        сообщения.clear();
        в_меню();
        нажать(Меню::Кредит);
        ввести(Ввод_кредита::Кредит2, "250");
        нажать(Ввод_кредита::да);
        EXPECT_TRUE(сообщения.isEmpty());
        EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(250, 0));
        приложение::освободить_папку();
    }
}

// Through a FUSE view of the card's folder (bindfs), two copies that both
// come through the view are kept apart, and with the view's locks passed on
// to the folder (--enable-lock-forwarding) a copy in the folder itself too.
// (Without that, a copy in the folder sees nothing of one in the view:
// docs/reliability.md says so.)
TEST_F(Замки, через_вид_bindfs_вторая_копия_не_запускается) {
    const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
    if (bindfs.isEmpty()) GTEST_SKIP() << "нет bindfs";
    if (!под_root() || ::access("/dev/fuse", R_OK | W_OK) != 0)
        GTEST_SKIP() << "монтировать FUSE нужно root и /dev/fuse";
    struct Случай {
        const char* что;
        QStringList параметры;
        QByteArray вторая;
    };
    const Случай случаи[] = {
        {"обе через вид", {}, "вид/д"},
        {"вторая в самой папке, замки вида передаются папке",
         {"--enable-lock-forwarding", "--multithreaded"},
         "карта/д"},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        const QString база = QDir::currentPath();
        ASSERT_TRUE(QDir().mkdir("карта"));
        ASSERT_TRUE(QDir().mkdir("вид"));
        папка("карта/д", 0, 0, 0755);
        три_файла("карта/д", 0, 0, 0644);
        if (QProcess::execute(bindfs, с.параметры + QStringList{"карта", "вид"}) != 0)
            GTEST_SKIP() << "bindfs не смонтировал вид";
        struct Снять {
            QByteArray где;
            ~Снять() { ::umount2(где.constData(), MNT_DETACH); }
        } снять{QFile::encodeName(база + "/вид")};
        вторая_не_запускается("вид/д", с.вторая, с.вторая);
    }
}

// The holder's side of the tests above, in a process of its own. It exists
// only in a run a test starts, which it tells by the environment.
class Держать_в_своём_процессе : public Папки {
  public:
    void TestBody() override {
        ASSERT_EQ(::chdir(QByteArray::fromHex(std::getenv(папка_среда)).constData()), 0);
        const QString что = QString::fromUtf8(std::getenv(держать_среда));
        int fd = -1;
        if (что == "программа" || что == "занять") {
            занят_ = приложение::занять_папку();
            ASSERT_TRUE(занят_) << сообщения.join('\n').toStdString();
            if (что == "программа") {
                в_меню();
                нажать(Меню::Отчет3);
            }
        } else {
            const QByteArray путь = что.section(':', 1).toUtf8();
            fd = ::open(путь.constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0) << std::strerror(errno);
            if (что.startsWith("flock:")) {
                ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << std::strerror(errno);
            } else {
                struct flock з {};
                з.l_type = F_RDLCK;
                з.l_whence = SEEK_SET;
                ASSERT_EQ(::fcntl(fd, F_SETLK, &з), 0) << std::strerror(errno);
            }
        }
        std::printf("держу\n");
        std::fflush(stdout);
        char строка[8];
        while (std::fgets(строка, sizeof строка, stdin)) {
        }
        if (fd >= 0) ::close(fd);
        if (занят_) приложение::освободить_папку();
    }
};

const bool держать_в_своём_процессе =
    std::getenv(держать_среда) != nullptr &&
    (::testing::RegisterTest("Замки_держатель", "держать", nullptr, nullptr, __FILE__, __LINE__,
                             []() -> Папки* { return new Держать_в_своём_процессе; }),
     true);

}  // namespace
