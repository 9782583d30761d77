#include "store/folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <tuple>
#include <vector>

#include "common/failure.h"
#include "store/files.h"
#include "store/place.h"

namespace хранилище {

namespace {

// One thing to lock: a folder or a data file, by its descriptor.
struct Держатель {
    int fd = -1;
    dev_t устройство = 0;
    ino_t номер = 0;
    bool папка = false;
    QString путь;  // the folder, for the user
    // In a folder: the names of data files it holds, whose leftovers are cleared.
    std::vector<std::string> имена;
};

std::vector<Держатель>& держатели() {
    static std::vector<Держатель> д;
    return д;
}

// Whether the folder is taken: only then are files locked as they are opened.
bool& занята() {
    static bool з = false;
    return з;
}

void закрыть_все(std::vector<Держатель>& д) {
    for (Держатель& х : д) ::close(х.fd);
    д.clear();
}

// Adds `х`, or merges it into what is there for the same file.
void добавить(std::vector<Держатель>& д, Держатель х) {
    for (Держатель& был : д) {
        if (был.устройство == х.устройство && был.номер == х.номер) {
            был.имена.insert(был.имена.end(), х.имена.begin(), х.имена.end());
            ::close(х.fd);
            return;
        }
    }
    д.push_back(std::move(х));
}

bool описать(int fd, Держатель& х) {
    struct stat о;
    if (::fstat(fd, &о) != 0) return false;
    х.fd = fd;
    х.устройство = о.st_dev;
    х.номер = о.st_ino;
    return true;
}

// The data file `имя` as the store finds it: the real folder it lies in when
// a link leads elsewhere, and the file itself when it is a regular file.
void найти(const char* имя, const QString& рабочая, std::vector<Держатель>& д) {
    Место место(имя);
    int fd = -1;
    try {
        fd = место.открыть(O_RDONLY, false);
    } catch (const Сбой&) {
        // Missing, no regular file, or a link of another user's: nothing to
        // lock but the folder it leads to, where it leads anywhere.
    }
    if (fd >= 0) {
        struct stat о;
        Держатель х;
        if (::fstat(fd, &о) == 0 && S_ISREG(о.st_mode) && описать(fd, х)) {
            х.путь = рабочая;
            добавить(д, std::move(х));
        } else {
            ::close(fd);
        }
    }
    if (место.папка() == AT_FDCWD) return;
    const int папка = ::openat(место.папка(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Держатель х;
    if (папка < 0 || !описать(папка, х)) {
        if (папка >= 0) ::close(папка);
        return;
    }
    х.папка = true;
    х.путь = место.папка_для_сообщения();
    х.имена = {место.имя()};
    добавить(д, std::move(х));
}

// Temporary files of a save that a copy which died left behind, recognised by
// their names; only regular files are removed.
void убрать_оставленное(const Держатель& папка) {
    const int fd = ::openat(папка.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* список = ::fdopendir(fd);
    if (!список) {
        ::close(fd);
        return;
    }
    while (const dirent* запись = ::readdir(список)) {
        const std::string имя = запись->d_name;
        const bool наш = std::any_of(папка.имена.begin(), папка.имена.end(),
                                     [&](const std::string& н) { return временный_для(имя, н); });
        struct stat о;
        if (наш && ::fstatat(fd, имя.c_str(), &о, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(о.st_mode)) {
            ::unlinkat(fd, имя.c_str(), 0);
        }
    }
    ::closedir(список);
}

}  // namespace

Занятие занять_рабочую_папку() {
    освободить_рабочую_папку();
    const QString рабочая = Место(имя_денег).папка_для_сообщения();
    std::vector<Держатель> д;
    // Read access is enough: a folder the user may not write is taken all the same.
    const int папка = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Держатель своя;
    if (папка >= 0 && описать(папка, своя)) {
        своя.папка = true;
        своя.путь = рабочая;
        своя.имена = {имя_денег, имя_сеансов, имя_тарифов};
        добавить(д, std::move(своя));
    } else if (папка >= 0) {
        ::close(папка);
    }
    for (const char* имя : {имя_денег, имя_сеансов, имя_тарифов}) найти(имя, рабочая, д);

    // Always taken in the same order, so that two copies racing for the same
    // files cannot each take a part and both give up.
    std::sort(д.begin(), д.end(), [](const Держатель& а, const Держатель& б) {
        return std::tie(а.устройство, а.номер) < std::tie(б.устройство, б.номер);
    });
    std::vector<Держатель> взятые;
    for (Держатель& х : д) {
        int r;
        do {
            r = ::flock(х.fd, LOCK_EX | LOCK_NB);
        } while (r != 0 && errno == EINTR);
        if (r == 0) {
            взятые.push_back(std::move(х));
            х = Держатель{};  // the descriptor is held in взятые now
            continue;
        }
        if (errno == EWOULDBLOCK) {
            const QString где = х.путь;
            for (Держатель& ещё : д) {
                if (ещё.fd >= 0) ::close(ещё.fd);
            }
            закрыть_все(взятые);
            return {Замок::Занят, где};
        }
        // A file system without locks (ENOLCK, EOPNOTSUPP, …): this one goes unlocked.
        ::close(х.fd);
        х.fd = -1;
    }
    if (взятые.empty()) return {Замок::Нет, {}};
    for (const Держатель& х : взятые) {
        if (х.папка) убрать_оставленное(х);
    }
    держатели() = std::move(взятые);
    занята() = true;
    return {Замок::Взят, {}};
}

void освободить_рабочую_папку() {
    закрыть_все(держатели());
    занята() = false;
}

void держать_файл(Место& место) {
    if (!занята()) return;
    const int fd = место.открыть_снова(O_RDONLY);
    Держатель х;
    if (fd < 0 || !описать(fd, х)) {
        if (fd >= 0) ::close(fd);
        return;
    }
    auto& д = держатели();
    for (const Держатель& был : д) {
        if (был.устройство == х.устройство && был.номер == х.номер) {
            ::close(fd);
            return;
        }
    }
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        const int код = errno;
        ::close(fd);
        if (код != EWOULDBLOCK) return;  // no locks here: as at the start
        throw Сбой(сбой::Доступ_запрещен,
                   QStringLiteral("Файл «%1» не открыт: с ним уже работает другая копия программы")
                       .arg(QString::fromLatin1(место.имя_данных())));
    }
    // Files a save has replaced are gone from every folder: no longer held.
    std::erase_if(д, [](const Держатель& был) {
        struct stat о;
        if (был.папка || ::fstat(был.fd, &о) != 0 || о.st_nlink > 0) return false;
        ::close(был.fd);
        return true;
    });
    д.push_back(std::move(х));
}

}  // namespace хранилище
