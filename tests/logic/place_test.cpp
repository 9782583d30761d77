// Where a file is reached: whose links are followed, and a link swapped for
// another between the looks a save takes at it.

#include "store/place.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <iostream>
#include <thread>

#include "common/failure.h"

namespace {

using хранилище::Место;

constexpr uid_t я = 1000, другой = 4002, владелец = 4003;

TEST(Место, чьим_ссылкам_следовать) {
    struct Случай {
        const char* что;
        mode_t права;  // the folder's
        uid_t чья;     // the link's owner
        bool следовать;
    };
    const Случай случаи[] = {
        {"папка пишется только владельцем: любая ссылка", 0755, другой, true},
        {"папка группы: своя", 02770, я, true},
        {"папка группы: root", 02770, 0, true},
        {"папка группы: другого участника", 02770, другой, false},
        {"папка группы: владельца папки (не липкая)", 02775, владелец, false},
        {"общая 1777: владельца папки", 01777, владелец, true},
        {"общая 1777: другого", 01777, другой, false},
        {"пишут все, не липкая: владельца папки", 0777, владелец, false},
    };
    for (const Случай& с : случаи) {
        SCOPED_TRACE(с.что);
        struct stat папка {};
        папка.st_mode = S_IFDIR | с.права;
        папка.st_uid = владелец;
        // The rule compares with the user running: the cases are set up for `я`.
        const uid_t кто = с.чья == я ? ::geteuid() : с.чья;
        if (::geteuid() == другой || ::geteuid() == владелец) GTEST_SKIP();
        EXPECT_EQ(хранилище::можно_следовать(папка, кто), с.следовать);
    }
}

// A folder others may write (root:root 0777) holds root's own link Money.dat
// to this card and another user's link to another file; a thread exchanges
// the two names (renameat2 RENAME_EXCHANGE) as fast as it can while the
// store opens Money.dat again and again. Every opening reaches this card or
// refuses the other user's link; none reaches the other file.
TEST(Место, обмен_ссылок_между_проверкой_и_открытием_не_ведёт_в_чужой_файл) {
    if (::geteuid() != 0) GTEST_SKIP() << "ссылку другого пользователя делает только root";
    QTemporaryDir корень;
    ASSERT_TRUE(корень.isValid());
    const QString была = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(корень.path()));
    ASSERT_EQ(::mkdir("карта", 0700), 0);
    ASSERT_EQ(::mkdir("другая", 0700), 0);
    ASSERT_EQ(::mkdir("общая", 0777), 0);
    ASSERT_EQ(::chmod("общая", 0777), 0);
    for (const char* ф : {"карта/Money.dat", "другая/Money.dat"}) {
        QFile файл(ф);
        ASSERT_TRUE(файл.open(QIODevice::WriteOnly));
    }
    struct stat своя {
    }, чужая{};
    ASSERT_EQ(::stat("карта/Money.dat", &своя), 0);
    ASSERT_EQ(::stat("другая/Money.dat", &чужая), 0);
    ASSERT_EQ(::symlink("../карта/Money.dat", "общая/Money.dat"), 0);
    ASSERT_EQ(::symlink("../другая/Money.dat", "общая/подмена"), 0);
    ASSERT_EQ(::lchown("общая/подмена", другой, другой), 0);
    ASSERT_TRUE(QDir::setCurrent("общая"));

    constexpr int открытий = 50'000;
    std::atomic<bool> хватит{false};
    std::atomic<long> обменов{0};
    std::thread подмена([&] {
        while (!хватит.load(std::memory_order_relaxed)) {
            if (::renameat2(AT_FDCWD, "подмена", AT_FDCWD, "Money.dat", RENAME_EXCHANGE) == 0)
                обменов.fetch_add(1, std::memory_order_relaxed);
        }
    });
    int к_своей = 0, отказов = 0, к_чужой = 0, прочих = 0;
    for (int i = 0; i < открытий; ++i) {
        try {
            Место место("Money.dat");
            const int fd = место.открыть(O_RDONLY, false);
            struct stat о {};
            ::fstat(fd, &о);
            ::close(fd);
            if (о.st_ino == своя.st_ino && о.st_dev == своя.st_dev) {
                ++к_своей;
            } else if (о.st_ino == чужая.st_ino && о.st_dev == чужая.st_dev) {
                ++к_чужой;
            } else {
                ++прочих;
            }
        } catch (const Сбой& с) {
            if (с.описание().contains("«4002»")) {
                ++отказов;
            } else {
                ++прочих;
            }
        }
    }
    хватит = true;
    подмена.join();
    ASSERT_TRUE(QDir::setCurrent(была));
    std::cout << "Обмен ссылок в цикле открытий: " << обменов.load() << " обменов за " << открытий
              << " открытий; к своей карте " << к_своей << ", отказ по чужой ссылке " << отказов
              << ", к чужому файлу " << к_чужой << ", иначе " << прочих << "\n";
    EXPECT_GT(обменов.load(), 0);
    EXPECT_GT(отказов, 0) << "обмен ни разу не пришёлся на открытие";
    EXPECT_EQ(к_чужой, 0);
}

}  // namespace
