// Links, folders and saves that no other user can turn: every file the program
// opens or writes is reached by descriptor, with one rule for whose links are
// followed at every hop; the report's table goes by the data files' one
// replace path and never over a data file; the menu's data folder is the
// user's own; a save is whole wherever rename works, and a failure says so
// where the file may have changed.
//
// The runs as other users go through setpriv with numeric ids (tests/gui/
// users_support.h) and are skipped, saying why, where the machine does not
// allow them; so are the cases that need a mount or a file system flag.

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sched.h>
#include <signal.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <atomic>
#include <cstring>
#include <iostream>

#include "common/error_message.h"
#include "common/failure.h"
#include "faults_support.h"
#include "forms/message.h"
#include "session_support.h"
#include "tariffs_support.h"
#include "users_support.h"
#include "windows/card.h"
#include "windows/menu.h"
#include "windows/report.h"
#include "windows/tariffs.h"

namespace Ввод_кредита = окна::Ввод_кредита;
namespace Меню = окна::Меню;
namespace Отчет11 = окна::Отчет11;

namespace {

using namespace тест::пользователи;
using тест::Байты;

Байты байты_из(const char* т) {
    return Байты(т, т + std::strlen(т));
}

// A link of another user's, in the words every refusal of one uses.
QString чужая_ссылка(const QString& файл, const QString& папка) {
    return QStringLiteral(
               "Файл «%1» не открыт: это символическая ссылка пользователя «4002» в "
               "папке «%2», куда пишут и другие; по чужим ссылкам программа не пишет "
               "и не читает")
        .arg(файл, папка);
}

// A data file that cannot be read when its window opens ends the program.
QString роковое(const QString& описание) {
    return сообщение_о_сбое(Сбой(сбой::Доступ_запрещен, описание));
}

QString не_данные(const QString& путь) {
    return "Отчет не сохранен: «" + путь +
           "» — файл данных программы, отчет не может его заменить. Выберите другое имя файла.";
}

// Names in a folder besides . and .., hidden ones too.
QStringList в_папке(const QString& папка) {
    return QDir(папка).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                 QDir::NoDotAndDotDot);
}

class Ссылки : public Папки {};

// --- as other users -------------------------------------------------------------

// Every hop a link can be met at, each planted by a user the rule does not trust.
TEST_F(Ссылки, чужая_ссылка_ни_на_каком_шаге_не_ведёт_сохранение_в_другой_файл) {
    if (const QString почему = почему_не_другие(); !почему.isEmpty())
        GTEST_SKIP() << почему.toStdString();
    const QString б = QDir::currentPath();
    const Случай_пользователей случаи[] = {
        // The sticky shared folder of /tmp's kind: the second user plants the
        // report's name as a link to the first user's private thesis.
        {"общая папка 1777, report.csv ведёт к диссертации первого",
         [](const QByteArray& база) {
             папка("общая", 0, 0, 01777);
             папка("дом1", первый, общая_группа, 0700);
             файл("дом1/thesis.txt", байты_из("диссертация"), первый, общая_группа, 0600);
             папка("карта", первый, общая_группа, 0700);
             три_файла("карта", первый, общая_группа, 0600);
             ссылка(база + "/дом1/thesis.txt", "общая/report.csv", второй);
         },
         "карта",
         {{первый,
           "отчет=" + б + "/общая/report.csv",
           {"Отчет не сохранен в файл «{база}/общая/report.csv»: " +
            чужая_ссылка("report.csv", "{база}/общая") + " (ошибка 70)."}}},
         [](const QByteArray&) {
             EXPECT_EQ(байты("дом1/thesis.txt"), байты_из("диссертация"));
             EXPECT_EQ(в_папке("общая"), QStringList{"report.csv"});
         }},
        // The folder part of a link's target: the user's links lead through
        // shared/sub, which a member moved aside and replaced by his link.
        {"папка в пути цели подменена ссылкой участника",
         [](const QByteArray&) {
             папка("shared", 0, общая_группа, 02770);
             папка("shared/sub.old", первый, общая_группа, 0700);
             три_файла("shared/sub.old", первый, общая_группа, 0600);
             папка("other", первый, общая_группа, 0700);
             файл("other/Money.dat", тест::байты_денег(1000, 0), первый, общая_группа, 0600);
             ссылка("../other", "shared/sub", второй);
             папка("work", первый, общая_группа, 0700);
             for (const char* ф : {"Money.dat", "Result.dat", "Tariff.dat"})
                 ссылка(QByteArray("../shared/sub/") + ф, QByteArray("work/") + ф, первый);
         },
         "work",
         {{первый,
           "стоимость=200",
           {роковое("Файл «Money.dat» не открыт: на пути к нему «sub» — символическая "
                    "ссылка пользователя «4002» в папке «{база}/shared», куда пишут и другие; "
                    "по чужим ссылкам программа не пишет и не читает")}}},
         [](const QByteArray&) {
             EXPECT_EQ(байты("other/Money.dat"), тест::байты_денег(1000, 0));
             EXPECT_EQ(в_папке("other"), QStringList{"Money.dat"});
         }},
        // A family folder of the second user's (2775, not sticky) holding the
        // first user's card: its owner is just another member there.
        {"ссылка владельца папки 2775 на личный файл первого",
         [](const QByteArray& база) {
             папка("семья", второй, общая_группа, 02775);
             три_файла("семья", первый, общая_группа, 0664);
             папка("дом1", первый, общая_группа, 0700);
             файл("дом1/budget.ods", байты_из("бюджет"), первый, общая_группа, 0600);
             ASSERT_EQ(::unlink("семья/Money.dat"), 0);
             ссылка(база + "/дом1/budget.ods", "семья/Money.dat", второй);
         },
         "семья",
         {{первый, "стоимость=200", {роковое(чужая_ссылка("Money.dat", "{база}/семья"))}}},
         [](const QByteArray&) {
             EXPECT_EQ(байты("дом1/budget.ods"), байты_из("бюджет"));
             EXPECT_EQ(в_папке("дом1"), QStringList{"budget.ods"});
         }},
    };
    for (const Случай_пользователей& с : случаи) {
        пройти(с, {"общая", "дом1", "карта", "shared", "other", "work", "семья"});
    }
}

// The user's own link is followed, but never to a data file of any card; the
// message names the file the link really leads to.
TEST_F(Ссылки, отчет_по_своей_ссылке_не_заменяет_файлы_данных_другой_карты) {
    if (const QString почему = почему_не_другие(); !почему.isEmpty())
        GTEST_SKIP() << почему.toStdString();
    const QString б = QDir::currentPath();
    const Случай_пользователей с{
        "своя ссылка на Money.dat другой карты и своя ссылка на свой файл",
        [](const QByteArray&) {
            for (const char* карта : {"карта1", "карта2"}) {
                папка(карта, первый, общая_группа, 0700);
                три_файла(карта, первый, общая_группа, 0600);
            }
            ссылка("../карта2/Money.dat", "карта1/отчет.csv", первый);
            ссылка("../карта2/result.dat", "карта1/журнал.csv", первый);
            папка("таблицы", первый, общая_группа, 0700);
            ссылка("../таблицы/настоящий.csv", "карта1/мой.csv", первый);
            // A link to a file not made yet: made where it points.
            ссылка("../таблицы/новый.csv", "карта1/новый.csv", первый);
        },
        "карта1",
        {{первый,
          "отчет=" + б + "/карта1/отчет.csv;отчет=" + б + "/карта1/журнал.csv;отчет=" + б +
              "/карта1/мой.csv;отчет=" + б + "/карта1/новый.csv",
          {не_данные("{база}/карта2/Money.dat"), не_данные("{база}/карта2/result.dat"),
           "Отчет сохранен в файл «{база}/таблицы/настоящий.csv».",
           "Отчет сохранен в файл «{база}/таблицы/новый.csv»."}}},
        [](const QByteArray&) {
            EXPECT_EQ(байты("карта2/Money.dat"), тест::байты_денег(100, 0));
            EXPECT_EQ(в_папке("карта2"), (QStringList{"Money.dat", "Result.dat", "Tariff.dat"}));
            EXPECT_TRUE(QFileInfo("карта1/мой.csv").isSymLink());
            EXPECT_TRUE(QFileInfo("карта1/новый.csv").isSymLink());
            EXPECT_EQ(байты("таблицы/новый.csv"), байты("таблицы/настоящий.csv"));
            EXPECT_TRUE(байты("таблицы/настоящий.csv").size() > 100);
            EXPECT_EQ(хозяин("таблицы/настоящий.csv").владелец, первый);
        }};
    пройти(с, {"карта1", "карта2", "таблицы"});
}

// A group folder (root:4000 2770) holding the first user's own links to his
// card; the second user swaps a link of his own to the first user's other
// card in and out (renameat2 RENAME_EXCHANGE in a loop) while the first saves.
// Whatever the timing, no save reaches the other card: a link is checked and
// read on one descriptor, so a save either meets the user's link or the
// member's (and refuses it).
TEST_F(Ссылки, подмена_ссылки_обменом_не_ведёт_в_другую_карту) {
    if (const QString почему = почему_не_другие(); !почему.isEmpty())
        GTEST_SKIP() << почему.toStdString();
    папка("общая", 0, общая_группа, 02770);
    папка("моя", первый, общая_группа, 0700);
    три_файла("моя", первый, общая_группа, 0600);
    папка("другая", первый, общая_группа, 0700);
    файл("другая/Money.dat", тест::байты_денег(1000, 0), первый, общая_группа, 0600);
    for (const char* ф : {"Money.dat", "Result.dat", "Tariff.dat"})
        ссылка(QByteArray("../моя/") + ф, QByteArray("общая/") + ф, первый);
    ссылка("../другая/Money.dat", "общая/подмена", второй);

    constexpr long обменов = 2'000'000;  // at most; stopped once the saves are done
    constexpr int запусков = 4, сохранений = 25;
    auto* сделано = static_cast<std::atomic<long>*>(::mmap(nullptr, sizeof(std::atomic<long>),
                                                           PROT_READ | PROT_WRITE,
                                                           MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(сделано, MAP_FAILED);
    new (сделано) std::atomic<long>(0);
    const pid_t подменщик = ::fork();
    ASSERT_GE(подменщик, 0);
    if (подменщик == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(общая_группа) != 0 || ::setuid(второй) != 0)
            ::_exit(2);
        for (long i = 0; i < обменов; ++i) {
            if (::renameat2(AT_FDCWD, "общая/подмена", AT_FDCWD, "общая/Money.dat",
                            RENAME_EXCHANGE) != 0)
                ::_exit(3);
            сделано->fetch_add(1, std::memory_order_relaxed);
        }
        ::_exit(0);
    }
    QString шаги;
    for (int i = 0; i < сохранений; ++i) шаги += (i ? ";" : "") + QStringLiteral("стоимость=200");
    int отказов = 0, записано = 0, прочих = 0;
    for (int з = 0; з < запусков; ++з) {
        const Показано п = как_пользователь(первый, "общая", шаги);
        for (const QString& с : п.сообщения) {
            if (с.contains("«4002»")) {
                ++отказов;
            } else {
                ++прочих;
                ADD_FAILURE() << с.toStdString();
            }
        }
        // One message per refusal; a save without one landed.
        записано += сохранений - static_cast<int>(п.сообщения.size());
    }
    ::kill(подменщик, SIGKILL);
    int статус = 0;
    ::waitpid(подменщик, &статус, 0);
    const long обменяно = сделано->load();
    ::munmap(сделано, sizeof(std::atomic<long>));
    const bool другая_цела = байты("другая/Money.dat") == тест::байты_денег(1000, 0);
    std::cout << "Обмен ссылок: " << обменяно << " обменов за " << запусков * сохранений
              << " сохранений; сохранение встретило ссылку 4002 (отказ) " << отказов
              << " раз, записано в свою карту " << записано << "; другая карта "
              << (другая_цела ? "не тронута" : "ИЗМЕНЕНА") << "\n";
    EXPECT_GT(обменяно, 0) << "подмена не шла";
    EXPECT_EQ(прочих, 0);
    EXPECT_EQ(байты("другая/Money.dat"), тест::байты_денег(1000, 0));
    EXPECT_EQ(в_папке("другая"), QStringList{"Money.dat"});
    const Байты своя = байты("моя/Money.dat");
    EXPECT_TRUE(своя == тест::байты_денег(200, 0) || своя == тест::байты_денег(100, 0));
    убрать("общая");
    убрать("моя");
    убрать("другая");
}

// Started from the menu with XDG_DATA_HOME in a shared folder (1777): the
// program's folder there must be the user's own, or nothing is written.
TEST_F(Ссылки, папка_данных_из_меню_только_своя) {
    if (const QString почему = почему_не_другие(); !почему.isEmpty())
        GTEST_SKIP() << почему.toStdString();
    const QString б = QDir::currentPath();
    const QByteArray было = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(б + "/общая"));
    const auto отказ = [](const QString& почему) {
        return "Папку данных «{база}/общая/vremiks» не удалось открыть (ошибка 70: " + почему +
               "). Программа закрывается, ничего не записав.";
    };
    const auto общая = [](const QByteArray&) {
        папка("общая", 0, 0, 01777);
        папка("заметки", первый, общая_группа, 0700);
    };
    const auto ничего_не_записано = [](const QByteArray&) {
        EXPECT_EQ(в_папке("заметки"), QStringList{});
        EXPECT_FALSE(QFileInfo::exists("общая/vremiks/Money.dat"));
    };
    // A folder in the program's place that is not to be used, and why.
    const auto отказ_в = [&](const char* что, std::function<void(const QByteArray&)> своя,
                             const QString& почему) {
        return Случай_пользователей{что,
                                    [общая, своя](const QByteArray& база) {
                                        общая(база);
                                        своя(база);
                                    },
                                    ".",
                                    {{первый, "меню", {отказ(почему)}}},
                                    ничего_не_записано};
    };
    const Случай_пользователей случаи[] = {
        отказ_в(
            "папку сделал второй",
            [](const QByteArray&) { папка("общая/vremiks", второй, общая_группа, 0777); },
            "её владелец — пользователь «4002»"),
        отказ_в(
            "на месте папки ссылка второго на папку первого",
            [](const QByteArray& база) { ссылка(база + "/заметки", "общая/vremiks", второй); },
            "это символическая ссылка"),
        отказ_в(
            "своя папка, куда могут писать все",
            [](const QByteArray&) { папка("общая/vremiks", первый, общая_группа, 0777); },
            "в неё могут писать и другие пользователи"),
        {"папки нет: создаётся своей, 0700",
         общая,
         ".",
         {{первый, "меню", {}}},
         [](const QByteArray&) {
             EXPECT_EQ(хозяин("общая/vremiks"), (Хозяин{первый, общая_группа, 0700, 2}));
         }},
    };
    for (const Случай_пользователей& с : случаи) пройти(с, {"общая", "заметки"});
    if (было.isNull()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", было);
    }
}

// A user's set-user-id and set-group-id bits survive a save, replaced or in place.
TEST_F(Ссылки, биты_setuid_и_setgid_сохраняются) {
    if (const QString почему = почему_не_другие(); !почему.isEmpty())
        GTEST_SKIP() << почему.toStdString();
    const Случай_пользователей случаи[] = {
        {"замена",
         [](const QByteArray&) {
             папка("д", первый, общая_группа, 0700);
             три_файла("д", первый, общая_группа, 0600);
             ASSERT_EQ(::chmod("д/Money.dat", 06750), 0);
         },
         "д",
         {{первый, "стоимость=200", {}}},
         [](const QByteArray&) {
             EXPECT_EQ(байты("д/Money.dat"), тест::байты_денег(200, 0));
             EXPECT_EQ(хозяин("д/Money.dat"), (Хозяин{первый, общая_группа, 06750, 1}));
         }},
        {"на месте (вторая жёсткая ссылка)",
         [](const QByteArray&) {
             папка("д", первый, общая_группа, 0700);
             три_файла("д", первый, общая_группа, 0600);
             ASSERT_EQ(::chmod("д/Money.dat", 06750), 0);
             ASSERT_EQ(::link("д/Money.dat", "д/копия"), 0);
         },
         "д",
         {{первый, "стоимость=200", {}}},
         [](const QByteArray&) {
             EXPECT_EQ(байты("д/Money.dat"), тест::байты_денег(200, 0));
             EXPECT_EQ(хозяин("д/Money.dat"), (Хозяин{первый, общая_группа, 06750, 2}));
         }},
    };
    for (const Случай_пользователей& с : случаи) пройти(с, {"д"});
}

// --- as the user running the tests --------------------------------------------

// Whether the save replaced Money.dat (a rename) or wrote it in place.
bool переименован(const std::vector<std::string>& вызовы) {
    return std::find(вызовы.begin(), вызовы.end(), "renameat") != вызовы.end();
}

// An overlay (a live system's or a container's layout) with its lower layer on
// another file system gives a file another device than its folder; the
// rename works all the same, and is used.
TEST_F(Ссылки, на_overlayfs_файл_заменяется) {
    if (!под_root()) GTEST_SKIP() << "чтобы смонтировать overlayfs, нужен root";
    const char* папки[] = {"нижняя", "верхняя", "работа", "вместе"};
    for (const char* п : папки) ASSERT_EQ(::mkdir(п, 0755), 0);
    const auto убрать_всё = [&] {
        ::umount2("вместе", MNT_DETACH);
        ::umount2("нижняя", MNT_DETACH);
        for (const char* п : папки) убрать(п);
    };
    const QString опции = QStringLiteral("lowerdir=%1/нижняя,upperdir=%1/верхняя,workdir=%1/работа")
                              .arg(QDir::currentPath());
    if (::mount("tmpfs", "нижняя", "tmpfs", 0, "size=1m") != 0 ||
        (три_файла("нижняя", 0, 0, 0644),
         ::mount("overlay", "вместе", "overlay", 0, QFile::encodeName(опции).constData())) != 0) {
        const int код = errno;
        убрать_всё();
        GTEST_SKIP() << "overlayfs не монтируется здесь: " << std::strerror(код);
    }
    const QString была = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent("вместе"));
    struct stat файл {
    }, папка_{};
    ASSERT_EQ(::stat("Money.dat", &файл), 0);
    ASSERT_EQ(::stat(".", &папка_), 0);
    std::cout << "overlayfs: устройство Money.dat " << файл.st_dev << ", папки " << папка_.st_dev
              << "\n";
    std::vector<std::string> вызовы;
    {
        тест::Сбой_вызовов счёт;
        шаги("стоимость=200");
        вызовы = счёт.вызовы();
    }
    EXPECT_TRUE(сообщения.isEmpty()) << сообщения.join("\n").toStdString();
    EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(200, 0));
    EXPECT_TRUE(переименован(вызовы)) << "записан на месте, хотя rename работает";
    EXPECT_EQ(в_папке("."), (QStringList{"Money.dat", "Result.dat", "Tariff.dat"}));
    ASSERT_TRUE(QDir::setCurrent(была));
    EXPECT_EQ(тест::байты_файла("нижняя/Money.dat"), тест::байты_денег(100, 0));
    убрать_всё();
}

// Whether replacing works is what the rename answers: EXDEV and EBUSY (a file
// on a mount of its own) send the save in place, with nothing left beside.
TEST_F(Ссылки, переименование_решает_замена_или_на_месте) {
    for (const int код : {EXDEV, EBUSY}) {
        SCOPED_TRACE(std::strerror(код));
        новый_случай();
        три_файла(".", ::geteuid(), ::getegid(), 0644);
        {
            тест::Сбой_вызовов сбой("renameat", код);
            шаги("стоимость=200");
        }
        EXPECT_TRUE(сообщения.isEmpty()) << сообщения.join("\n").toStdString();
        EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(200, 0));
        EXPECT_EQ(в_папке("."), (QStringList{"Money.dat", "Result.dat", "Tariff.dat"}));
    }
}

// Written in place (a second hard link), the sync fails: where the undo can
// put the old bytes back the message means nothing changed; where the device
// takes no write after the failure, the message says the file may have
// changed and names it.
TEST_F(Ссылки, неотменяемая_запись_на_месте_так_и_называется) {
    struct Случай {
        const char* что;
        bool и_всё_после;
        Байты остаток;  // what Money.dat reads after
        QString описание;
    };
    const Случай случаи[] = {
        {"сбой fsync, отмена удалась", false, тест::байты_денег(100, 0),
         "Файл «Money.dat» не записан: ошибка ввода-вывода устройства"},
        {"сбой fsync и всего после", true, тест::байты_денег(200, 0),
         "Файл «Money.dat» не записан: ошибка ввода-вывода устройства; прежнее содержимое "
         "вернуть не удалось, и файл «%1/Money.dat» мог измениться"},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        новый_случай();
        три_файла(".", ::geteuid(), ::getegid(), 0644);
        ASSERT_EQ(::link("Money.dat", "копия"), 0);
        в_меню();
        нажать(Меню::Кредит);
        ввести(Ввод_кредита::Кредит2, "200");
        {
            тест::Сбой_вызовов сбой("fsync", EIO, с.и_всё_после);
            нажать(Ввод_кредита::да);
        }
        EXPECT_EQ(сообщения,
                  QStringList{общее(сбой::Ошибка_ввода_вывода,
                                    QString(с.описание).replace("%1", QDir::currentPath()))});
        EXPECT_EQ(тест::байты_файла("Money.dat"), с.остаток);
    }
}

// A file system that cannot tell data from holes (SEEK_DATA refused) has the
// old file's bytes past the records copied whole.
TEST_F(Ссылки, без_seek_data_файл_переносится_целиком) {
    for (const int код : {EINVAL, EOPNOTSUPP}) {
        SCOPED_TRACE(std::strerror(код));
        новый_случай();
        Байты было = тест::файл_тарифов(тест::понедельник());
        было.resize(70 * 12);
        const Байты хвост = байты_из("байты за записями тарифов");
        было.insert(было.end(), хвост.begin(), хвост.end());
        тест::записать_файл("Tariff.dat", было);
        {
            тест::Сбой_вызовов сбой("lseek", код);
            шаги("тарифы");
        }
        EXPECT_TRUE(сообщения.isEmpty()) << сообщения.join("\n").toStdString();
        Байты ждём = тарифы_99();
        ждём.insert(ждём.end(), хвост.begin(), хвост.end());
        EXPECT_EQ(тест::байты_файла("Tariff.dat"), ждём);
    }
}

// Sets or clears a file system flag (chattr) on `путь`; the error where the
// file system refuses it.
int признак(const char* путь, int какой, bool поставить) {
    const int fd = ::open(путь, O_RDONLY | O_NONBLOCK);
    if (fd < 0) return errno;
    int признаки = 0;
    int код = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &признаки) != 0) код = errno;
    признаки = поставить ? (признаки | какой) : (признаки & ~какой);
    if (код == 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &признаки) != 0) код = errno;
    ::close(fd);
    return код;
}

// A folder marked append-only takes no rename and no removal: the save is
// written in place and leaves no temporary file there for good. A file
// marked so takes no write but at its end: the message says that is why.
TEST_F(Ссылки, только_для_дополнения_пишется_на_месте_или_говорит_почему) {
    ASSERT_EQ(::mkdir("д", 0755), 0);
    три_файла("д", ::geteuid(), ::getegid(), 0644);
    if (const int код = признак("д", FS_APPEND_FL, true)) {
        убрать("д");
        GTEST_SKIP() << "файловая система не ставит папке chattr +a: " << std::strerror(код);
    }
    const QString была = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent("д"));
    шаги("стоимость=200;тарифы");
    EXPECT_TRUE(сообщения.isEmpty()) << сообщения.join("\n").toStdString();
    EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(200, 0));
    EXPECT_EQ(тест::байты_файла("Tariff.dat"), тарифы_99());
    EXPECT_EQ(в_папке("."), (QStringList{"Money.dat", "Result.dat", "Tariff.dat"}));

    // Money.dat itself append-only too: neither replaced nor written in place.
    const int код_файла = признак("Money.dat", FS_APPEND_FL, true);
    if (код_файла == 0) {
        шаги("стоимость=300");
        признак("Money.dat", FS_APPEND_FL, false);
        EXPECT_EQ(сообщения,
                  QStringList{общее(сбой::Доступ_запрещен,
                                    "Файл «Money.dat» не записан: файл только для дополнения "
                                    "или неизменяемый (chattr +a или +i)")});
        EXPECT_EQ(тест::байты_файла("Money.dat"), тест::байты_денег(200, 0));
        EXPECT_EQ(в_папке("."), (QStringList{"Money.dat", "Result.dat", "Tariff.dat"}));
    }
    ASSERT_TRUE(QDir::setCurrent(была));
    признак("д", FS_APPEND_FL, false);
    убрать("д");
    if (код_файла != 0) GTEST_SKIP() << "файлу chattr +a не ставится: " << std::strerror(код_файла);
}

// The report's table by the data files' replace path: attributes and mode
// carried, a second hard link written in place (and cut to the new length),
// what a killed save left of this name cleared, nothing else of anyone's.
TEST_F(Ссылки, отчет_заменяется_как_файлы_данных) {
    три_файла(".", ::geteuid(), ::getegid(), 0644);
    const QString здесь = QDir::currentPath();

    тест::записать_файл("отчет.csv", Байты(5000, 'x'));
    ASSERT_EQ(::chmod("отчет.csv", 0640), 0);
    const char значение[] = "метка";
    ASSERT_EQ(::setxattr("отчет.csv", "user.vremiks", значение, sizeof значение, 0), 0);
    // Left by a save killed before its rename: this user's, of this name, regular.
    тест::записать_файл(".отчет.csv.0123abcd.vremiks-tmp", байты_из("оставлено"));
    // Not to be touched: another user's, a link, another name's, the user's own.
    тест::записать_файл(".отчет.csv.89abcdef.vremiks-tmp", байты_из("чужое"));
    ASSERT_EQ(::chown(".отчет.csv.89abcdef.vremiks-tmp", второй, общая_группа), 0);
    ASSERT_EQ(::symlink("Money.dat", ".отчет.csv.deadbeef.vremiks-tmp"), 0);
    тест::записать_файл(".другой.csv.01234567.vremiks-tmp", байты_из("другое"));
    тест::записать_файл("отчет.csv.tmp", байты_из("своё"));
    шаги("отчет=" + здесь + "/отчет.csv");
    EXPECT_EQ(сообщения, QStringList{"Отчет сохранен в файл «" + здесь + "/отчет.csv»."});
    const Байты таблица = тест::байты_файла("отчет.csv");
    EXPECT_LT(таблица.size(), 5000u);
    EXPECT_EQ(хозяин("отчет.csv").права, 0640u);
    EXPECT_EQ(атрибут("отчет.csv", "user.vremiks"), Байты(значение, значение + sizeof значение));
    EXPECT_EQ(в_папке("."),
              (QStringList{".другой.csv.01234567.vremiks-tmp", ".отчет.csv.89abcdef.vremiks-tmp",
                           ".отчет.csv.deadbeef.vremiks-tmp", "Money.dat", "Result.dat",
                           "Tariff.dat", "отчет.csv", "отчет.csv.tmp"}));

    // A second hard link: written in place, both names see the new table.
    сообщения.clear();
    тест::записать_файл("другое.csv", Байты(5000, 'y'));
    ASSERT_EQ(::link("другое.csv", "вторая.csv"), 0);
    шаги("отчет=" + здесь + "/другое.csv");
    EXPECT_EQ(сообщения, QStringList{"Отчет сохранен в файл «" + здесь + "/другое.csv»."});
    EXPECT_EQ(тест::байты_файла("другое.csv"), таблица);
    EXPECT_EQ(тест::байты_файла("вторая.csv"), таблица);
}

// A copy of the program running on another card holds its files: a table
// saved over one of them, under any name, is refused.
TEST_F(Ссылки, отчет_не_пишет_в_файл_который_держит_другая_копия) {
    ASSERT_EQ(::mkdir("другая", 0755), 0);
    три_файла("другая", ::geteuid(), ::getegid(), 0644);
    ASSERT_EQ(::link("другая/Money.dat", "другая/деньги.bin"), 0);
    const QString здесь = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent("другая"));
    const auto копия = программа();
    ASSERT_TRUE(QDir::setCurrent(здесь));
    ASSERT_TRUE(тест::дождаться_замка(*копия, "другая/Money.dat"));
    шаги("отчет=" + здесь + "/другая/деньги.bin");
    остановить(*копия);
    EXPECT_EQ(сообщения, QStringList{не_данные(здесь + "/другая/деньги.bin")});
    EXPECT_EQ(тест::байты_файла("другая/Money.dat"), тест::байты_денег(100, 0));
    убрать("другая");
}

// A spreadsheet that shows the table saved before holds it with a lock of its
// process: that is no copy of the program, and the new table replaces it.
TEST_F(Ссылки, отчет_заменяет_таблицу_которую_держит_электронная_таблица) {
    три_файла(".", ::geteuid(), ::getegid(), 0644);
    const QString здесь = QDir::currentPath();
    тест::записать_файл("отчет.csv", байты_из("прежняя таблица"));
    const int fd = ::open("отчет.csv", O_RDWR);
    ASSERT_GE(fd, 0);
    struct flock замок {};
    замок.l_type = F_WRLCK;
    замок.l_whence = SEEK_SET;
    // A lock of this process still stands in the way of the open-file locks
    // the program looks for, as another process's would.
    ASSERT_EQ(::fcntl(fd, F_SETLK, &замок), 0);
    шаги("отчет=" + здесь + "/отчет.csv");
    ::close(fd);
    EXPECT_EQ(сообщения, QStringList{"Отчет сохранен в файл «" + здесь + "/отчет.csv»."});
    EXPECT_NE(тест::байты_файла("отчет.csv"), байты_из("прежняя таблица"));
}

}  // namespace
