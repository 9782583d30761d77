#include "store/folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/failure.h"
#include "store/files.h"
#include "store/place.h"
#include "store/replace.h"
#include "store/system.h"

namespace хранилище {

namespace {

using система::вызовы;

// One lock to hold: a folder's lock file or a data file, by a descriptor open
// for writing.
struct Держатель {
    int fd = -1;
    dev_t устройство = 0;
    ino_t номер = 0;
    QString путь;    // the folder it lies in, for the user
    int папка = -1;  // the folder (in Обзор::папки) whose lock file it is; -1 a data file
};

// A folder the card's data lie in: the working folder, or the real folder of a
// data file reached through a link.
struct Папка {
    int fd = AT_FDCWD;  // AT_FDCWD, or a descriptor of its own (O_PATH where it may not be listed)
    struct stat о {};
    QString путь;
    std::vector<std::string> имена;     // the data files' names there, for leftovers
    std::optional<struct stat> данные;  // the first data file there: the lock file's owner
    bool пишем = false;                 // the user may write a data file there
};

// What a start finds before it locks anything.
struct Обзор {
    std::vector<Папка> папки;  // the working folder first
    std::vector<Держатель> держатели;
    bool есть_данные = false;             // some data file is there
    bool пишем_данные = false;            // and the user may write one
    QString где_данные;                   // the first data file's folder
    bool диск_только_для_чтения = false;  // why none may be written: the disk
};

struct Состояние {
    std::vector<Держатель> держатели;
    bool занята = false;  // files are locked as they are opened
    bool только_чтение = false;
    QString почему_только_чтение;  // the end of the message of a save refused
};

Состояние& состояние() {
    static Состояние с;
    return с;
}

bool тот_же(const Держатель& а, const Держатель& б) {
    return а.устройство == б.устройство && а.номер == б.номер;
}

void закрыть_все(std::vector<Держатель>& д) {
    for (Держатель& х : д) закрыть_молча(х.fd);
    д.clear();
}

// Adds `х`, unless the same file is there already (two names of one file).
void добавить(std::vector<Держатель>& д, Держатель х) {
    for (const Держатель& был : д) {
        if (тот_же(был, х)) {
            закрыть_молча(х.fd);
            return;
        }
    }
    д.push_back(std::move(х));
}

bool описать(int fd, Держатель& х) {
    struct stat о;
    if (вызовы().fstat(fd, &о) != 0 || !S_ISREG(о.st_mode)) return false;
    х.fd = fd;
    х.устройство = о.st_dev;
    х.номер = о.st_ino;
    return true;
}

enum class Исход {
    Взят,
    Занят,     // a write lock stands in the way: another copy, or another of the card's writers
    Читатель,  // a read lock does: someone who may read the file, never one of the program's copies
    Нельзя,    // the file system gives no lock here (ENOLCK, EOPNOTSUPP, …)
};

// A write lock on the whole file, held by the open file description: a second
// opening of the same file conflicts with it, in this process too, and a
// child that inherits the descriptor does not drop it.
Исход запереть(int fd) {
    for (int попытка = 0; попытка < 8; ++попытка) {
        struct flock з {};
        з.l_type = F_WRLCK;
        з.l_whence = SEEK_SET;
        if (вызовы().fcntl_замок(fd, F_OFD_SETLK, &з) == 0) return Исход::Взят;
        const int код = errno;
        if (код == EINTR) continue;
        if (код != EAGAIN && код != EACCES) return Исход::Нельзя;
        struct flock кто {};
        кто.l_type = F_WRLCK;
        кто.l_whence = SEEK_SET;
        if (вызовы().fcntl_замок(fd, F_OFD_GETLK, &кто) != 0) return Исход::Занят;
        if (кто.l_type == F_RDLCK) return Исход::Читатель;
        if (кто.l_type == F_WRLCK) return Исход::Занят;
        // Gone meanwhile: once more.
    }
    return Исход::Занят;
}

// Whether the user's umask lets the group write the files the program makes.
// Read, not set and put back: the process has threads.
bool группа_пишет_новые() {
    std::FILE* ф = std::fopen("/proc/self/status", "re");
    if (!ф) return false;
    unsigned маска = 0777;
    char строка[256];
    while (std::fgets(строка, sizeof строка, ф)) {
        if (std::sscanf(строка, "Umask: %o", &маска) == 1) break;
    }
    std::fclose(ф);
    return (маска & S_IWGRP) == 0;
}

// Whether a lock file found in `п` is as the program makes them: a regular
// file that others may not open at all, and the group only where the group
// may write the data (or, with no data yet, the folder). Another's lock file
// (one planted to block the card, a reader's) is not held.
bool свой_замок(const struct stat& о, const Папка& п) {
    if (!S_ISREG(о.st_mode) || (о.st_mode & S_IRWXO) != 0) return false;
    if ((о.st_mode & S_IRWXG) == 0) return true;
    const struct stat& чьё = п.данные ? *п.данные : п.о;
    return (чьё.st_mode & S_IWGRP) != 0 && о.st_gid == чьё.st_gid;
}

// A new lock file gets the data files' owner and group where the user may
// give them, and the group's access only where the group may write the data.
void как_у_данных(int fd, const Папка& п) {
    bool группе = false;
    if (п.данные) {
        const struct stat& д = *п.данные;
        группе = (д.st_mode & S_IWGRP) != 0 &&
                 вызовы().fchown(fd, static_cast<uid_t>(-1), д.st_gid) == 0;
        if (д.st_uid != ::geteuid()) вызовы().fchown(fd, д.st_uid, static_cast<gid_t>(-1));
    } else if ((п.о.st_mode & S_IWGRP) != 0 && группа_пишет_новые()) {
        struct stat о;
        группе = вызовы().fstat(fd, &о) == 0 && о.st_gid == п.о.st_gid;
    }
    if (группе) вызовы().fchmod(fd, 0660);
}

// The lock file of `п`, open for writing: the one there, where it is the
// program's own kind, or a new one (0600 until its owner and group are given)
// where the user may write the card's data there. -1 where there is none to hold.
int открыть_замок(const Папка& п) {
    constexpr int флаги = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (int попытка = 0; попытка < 2; ++попытка) {
        int fd = вызовы().openat(п.fd, имя_замка, флаги, 0);
        if (fd >= 0) {
            struct stat о;
            if (вызовы().fstat(fd, &о) == 0 && свой_замок(о, п)) return fd;
            закрыть_молча(fd);
            return -1;
        }
        // A reader who may write the folder makes none: it would keep the card's writers out.
        if (errno != ENOENT || (п.данные && !п.пишем)) return -1;
        fd = вызовы().openat(п.fd, имя_замка, флаги | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) {
            как_у_данных(fd, п);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// The folder `место` leads to, among those found: its index, or -1.
int папка_места(const Место& место, Обзор& обзор) {
    if (место.папка() == AT_FDCWD) return 0;
    struct stat о;
    if (вызовы().fstat(место.папка(), &о) != 0) return -1;
    for (std::size_t i = 0; i < обзор.папки.size(); ++i) {
        if (обзор.папки[i].о.st_dev == о.st_dev && обзор.папки[i].о.st_ino == о.st_ino) {
            return static_cast<int>(i);
        }
    }
    const int свой = ::fcntl(место.папка(), F_DUPFD_CLOEXEC, 0);
    if (свой < 0) return -1;
    Папка п;
    п.fd = свой;
    п.о = о;
    п.путь = место.папка_для_сообщения();
    обзор.папки.push_back(std::move(п));
    return static_cast<int>(обзор.папки.size()) - 1;
}

// The data file `имя` as the store finds it: the real folder it lies in, and
// the file itself, opened for writing where the user may write it.
void найти(const char* имя, Обзор& обзор) {
    struct stat взгляд;
    // A first look that fails quietly: a fresh folder has none of the files.
    if (вызовы().fstatat(AT_FDCWD, имя, &взгляд, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!S_ISREG(взгляд.st_mode) && !S_ISLNK(взгляд.st_mode)) return;
    Место место(имя);
    int fd = -1;
    try {
        fd = место.открыть(O_RDONLY, false);
    } catch (const Сбой&) {
        // A link that leads to no file yet, or one of another user's: nothing
        // to lock but the folder it leads to, where it leads anywhere.
    }
    const int где = папка_места(место, обзор);
    if (где < 0) {
        закрыть_молча(fd);
        return;
    }
    обзор.папки[где].имена.push_back(место.имя());
    if (fd < 0) return;
    struct stat о;
    const bool обычный = вызовы().fstat(fd, &о) == 0 && S_ISREG(о.st_mode);
    закрыть_молча(fd);
    if (!обычный) return;
    Папка& п = обзор.папки[где];
    if (!п.данные) п.данные = о;
    if (!обзор.есть_данные) обзор.где_данные = п.путь;
    обзор.есть_данные = true;
    Держатель х;
    const int для_записи = место.открыть_снова(O_RDWR);
    // Only to be read: not the user's to lock.
    if (для_записи < 0) {
        if (errno == EROFS) обзор.диск_только_для_чтения = true;
        return;
    }
    if (!описать(для_записи, х)) {
        закрыть_молча(для_записи);
        return;
    }
    п.пишем = true;
    обзор.пишем_данные = true;
    х.путь = п.путь;
    добавить(обзор.держатели, std::move(х));
}

Занятие взять(Обзор& обзор) {
    // A copy that may write none of the card's data holds nothing: its lock
    // would only stand in the way of those who may.
    if (обзор.есть_данные && !обзор.пишем_данные) {
        закрыть_все(обзор.держатели);
        состояние().только_чтение = true;
        состояние().почему_только_чтение =
            обзор.диск_только_для_чтения
                ? QStringLiteral("папка «%1» на диске только для чтения").arg(обзор.где_данные)
                : QStringLiteral("вам нельзя писать в её файлы в папке «%1»").arg(обзор.где_данные);
        return {Замок::Только_чтение, обзор.где_данные};
    }
    for (std::size_t i = 0; i < обзор.папки.size(); ++i) {
        const int fd = открыть_замок(обзор.папки[i]);
        if (fd < 0) continue;
        Держатель х;
        if (!описать(fd, х)) {
            закрыть_молча(fd);
            continue;
        }
        х.путь = обзор.папки[i].путь;
        х.папка = static_cast<int>(i);
        добавить(обзор.держатели, std::move(х));
    }

    // Always taken in one order, by device and inode number: two copies that
    // race for the same files both try first the least of the files they
    // share; the one that gets it holds it, the other stops there, before any
    // other file they share, so it keeps none of them from the first. Exactly
    // one of them runs.
    std::vector<Держатель>& д = обзор.держатели;
    std::sort(д.begin(), д.end(), [](const Держатель& а, const Держатель& б) {
        return std::tie(а.устройство, а.номер) < std::tie(б.устройство, б.номер);
    });
    std::vector<Держатель> взятые;
    bool нет_замков = !д.empty();
    for (Держатель& х : д) {
        const Исход и = запереть(х.fd);
        if (и == Исход::Занят) {
            const QString где = х.путь;
            закрыть_все(д);
            закрыть_все(взятые);
            return {Замок::Занят, где};
        }
        if (и == Исход::Взят) {
            взятые.push_back(std::exchange(х, Держатель{}));
            нет_замков = false;
            continue;
        }
        // A reader's lock keeps this one file from being held, and no copy
        // holds it either; the others are held all the same.
        if (и == Исход::Читатель) нет_замков = false;
        закрыть_молча(std::exchange(х.fd, -1));
    }
    д.clear();
    for (const Держатель& х : взятые) {
        if (х.папка >= 0) {
            const Папка& папка = обзор.папки[static_cast<std::size_t>(х.папка)];
            убрать_оставленное(папка.fd, папка.имена, false);
        }
    }
    состояние().держатели = std::move(взятые);
    состояние().занята = true;
    if (нет_замков) return {Замок::Нет, обзор.папки.front().путь};
    return {Замок::Взят, {}};
}

}  // namespace

bool держит_другая_копия(int fd) {
    struct flock кто {};
    кто.l_type = F_WRLCK;
    кто.l_whence = SEEK_SET;
    // The kernel gives -1 as the process of a lock held by an open file
    // description; a lock of a process (fcntl F_SETLK, lockf) names it.
    return вызовы().fcntl_замок(fd, F_OFD_GETLK, &кто) == 0 && кто.l_type == F_WRLCK &&
           кто.l_pid == -1;
}

Занятие занять_рабочую_папку() {
    освободить_рабочую_папку();
    Обзор обзор;
    Папка рабочая;
    if (вызовы().fstatat(AT_FDCWD, ".", &рабочая.о, 0) != 0) рабочая.о = {};
    рабочая.путь = Место(имя_денег).папка_для_сообщения();
    рабочая.имена = {имя_денег, имя_сеансов, имя_тарифов};
    обзор.папки.push_back(std::move(рабочая));
    for (const char* имя : {имя_денег, имя_сеансов, имя_тарифов}) найти(имя, обзор);
    const Занятие итог = взять(обзор);
    for (const Папка& п : обзор.папки) {
        if (п.fd != AT_FDCWD) закрыть_молча(п.fd);
    }
    return итог;
}

void освободить_рабочую_папку() {
    закрыть_все(состояние().держатели);
    состояние() = Состояние{};
}

void держать_файл(Место& место) {
    if (!состояние().занята) return;
    auto& д = состояние().держатели;
    // Looked at first, not opened: a descriptor open for writing that is closed
    // again tells file watchers (inotify's IN_CLOSE_WRITE) the file was written.
    struct stat взгляд;
    if (вызовы().fstatat(место.папка(), место.имя().c_str(), &взгляд, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    const Держатель был_ли{-1, взгляд.st_dev, взгляд.st_ino, {}, -1};
    if (std::any_of(д.begin(), д.end(), [&](const Держатель& был) { return тот_же(был, был_ли); }))
        return;
    const int fd = место.открыть_снова(O_RDWR);
    Держатель х;
    if (fd < 0) return;  // a file the user may only read is not his to hold
    if (!описать(fd, х) || !тот_же(х, был_ли)) {
        закрыть_молча(fd);
        return;
    }
    const Исход и = запереть(fd);
    if (и != Исход::Взят) {
        закрыть_молча(fd);
        if (и != Исход::Занят) return;  // no locks here, or a reader's: as at the start
        throw Сбой(сбой::Доступ_запрещен,
                   QStringLiteral("Файл «%1» не открыт: с ним уже работает другая копия программы")
                       .arg(QString::fromLatin1(место.имя_данных())));
    }
    // Files a save has replaced are gone from every folder: no longer held.
    std::erase_if(д, [](const Держатель& был) {
        struct stat о;
        if (был.папка >= 0 || вызовы().fstat(был.fd, &о) != 0 || о.st_nlink > 0) return false;
        закрыть_молча(был.fd);
        return true;
    });
    д.push_back(std::move(х));
}

void проверить_запись(const Место& место) {
    if (!состояние().только_чтение) return;
    throw Сбой(сбой::Доступ_запрещен,
               QStringLiteral("Файл «%1» не записан: эта копия программы только читает данные "
                              "карты, потому что %2")
                   .arg(QString::fromLatin1(место.имя_данных()), состояние().почему_только_чтение));
}

}  // namespace хранилище
