#include "store/place.h"

#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "common/failure.h"
#include "store/system.h"

namespace хранилище {

namespace {

using система::вызовы;

// A name in a folder, for walking to the folder itself.
constexpr const char* имя_денег_для_папки = "Money.dat";

// More hops than this is a loop of links, as the kernel counts them.
constexpr int наибольше_шагов = 40;

// The working folder's path as bytes, for messages only; empty where it has none
// the system will give (a path longer than it takes).
std::string рабочая_папка() {
    // Given a null buffer, the C library allocates one itself, so the result is copied and then
    // released with free().
    char* путь = ::getcwd(nullptr, 0);
    if (!путь) return {};
    std::string п(путь);
    std::free(путь);
    return п;
}

// The folder part and the name of a path: no folder part for a bare name.
std::pair<std::string, std::string> папка_и_имя(const std::string& путь) {
    const auto косая = путь.rfind('/');
    if (косая == std::string::npos) return {std::string(), путь};
    return {косая == 0 ? std::string("/") : путь.substr(0, косая), путь.substr(косая + 1)};
}

// A signal can interrupt an open before it finishes; only that case is repeated, and any other
// errno is left for the caller.
int повторять_открытие(int папка, const char* имя, int флаги, mode_t права) {
    int fd;
    do {
        fd = вызовы().openat(папка, имя, флаги, права);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

bool можно_следовать(const struct stat& папка, uid_t владелец) {
    if ((папка.st_mode & (S_IWGRP | S_IWOTH)) == 0) return true;
    if (владелец == ::geteuid() || владелец == 0) return true;
    return (папка.st_mode & S_ISVTX) != 0 && владелец == папка.st_uid;
}

// The same text starts as both label and name: links change имя_, while messages keep имя_данных_.
// Only the pointer is stored, so the characters must outlive the object.
Место::Место(const char* имя_данных) : имя_данных_(имя_данных), имя_(имя_данных) {}

// The object takes over the descriptor `папка` and closes it, so the caller must not.
Место::Место(const char* имя_данных, int папка, std::string имя, std::string путь)
    : имя_данных_(имя_данных), папка_(папка), имя_(std::move(имя)), путь_папки_(std::move(путь)) {}

Место::Место(Путь п) {
    const auto [папки, имя] = папка_и_имя(п.путь);
    свое_имя_ = имя;
    имя_данных_ = свое_имя_.c_str();
    имя_ = имя;
    if (имя_.empty() || имя_ == "." || имя_ == "..") бросить_не_обычный(*this);
    if (папки.empty()) return;
    std::string путь;
    папка_ = пройти_папки(AT_FDCWD, папки, путь);
    путь_папки_ = std::move(путь);
}

Место::~Место() {
    if (папка_ != AT_FDCWD) закрыть_молча(папка_);
}

QString Место::папка_для_сообщения() const {
    std::string путь = путь_папки_.empty() ? рабочая_папка() : путь_папки_;
    // The folder the walk ended in, as the system names it now: where the
    // system can say it.
    if (папка_ != AT_FDCWD) {
        std::string свой(PATH_MAX, '\0');
        const std::string дескриптор = "/proc/self/fd/" + std::to_string(папка_);
        const ssize_t n = ::readlink(дескриптор.c_str(), свой.data(), свой.size());
        // readlink() adds no terminating zero and cuts a long path without an error, so a result
        // that fills the buffer is dropped and the path known from the links is used.
        if (n > 0 && static_cast<std::size_t>(n) < свой.size() && свой[0] == '/') {
            свой.resize(static_cast<std::size_t>(n));
            путь = свой;
        }
    }
    if (путь.empty()) return QStringLiteral("рабочая папка программы");
    return QFile::decodeName(QByteArray::fromStdString(путь));
}

QString Место::путь_для_сообщения() const {
    QString папка = папка_для_сообщения();
    if (!папка.endsWith(u'/')) папка += u'/';
    return папка + QFile::decodeName(QByteArray::fromStdString(имя_));
}

// The status is cached for the present folder only; a step to another folder clears the flag. A
// failed fetch leaves it unset, so the next call asks again.
const struct stat& Место::о_папке() {
    if (!есть_о_папке_) {
        const int r = папка_ == AT_FDCWD ? вызовы().fstatat(AT_FDCWD, ".", &о_папке_, 0)
                                         : вызовы().fstat(папка_, &о_папке_);
        if (r != 0) бросить_сбой_файла(errno, *this, Этап::Открытие);
        есть_о_папке_ = true;
    }
    return о_папке_;
}

int Место::открыть_снова(int флаги) const {
    // O_NONBLOCK keeps the opening of a pipe from waiting for its other end, and O_NOCTTY keeps a
    // terminal from becoming the controlling one. The mode counts only when O_CREAT is among the
    // flags.
    return повторять_открытие(папка_, имя_.c_str(),
                              флаги | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
}

int Место::открыть(int флаги, bool создать, bool* создан) {
    if (создан) *создан = false;
    for (int шагов = 0;; ++шагов) {
        if (шагов > наибольше_шагов) бросить_сбой_файла(ELOOP, *this, Этап::Открытие);
        const int fd = открыть_снова(флаги);
        if (fd >= 0) return fd;
        const int код = errno;
        // O_NOFOLLOW: the name is a symbolic link; one hop on, to where it points.
        if (код == ELOOP) {
            шаг_по_ссылке();
            continue;
        }
        if (код == ENOENT && создать) {
            const int новый = открыть_снова(флаги | O_CREAT | O_EXCL);
            if (новый >= 0) {
                if (создан) *создан = true;
                return новый;
            }
            // Made by someone meanwhile: opened as it is on the next round.
            if (errno == EEXIST) continue;
            return -1;
        }
        if (код == ENOENT && нет_сбоя_если_нет_) {
            errno = ENOENT;
            return -1;
        }
        бросить_сбой_файла(код, *this, Этап::Открытие);
    }
}

int Место::найти(int флаги) {
    нет_сбоя_если_нет_ = true;
    struct Вернуть {
        bool& б;
        ~Вернуть() { б = false; }
    } вернуть{нет_сбоя_если_нет_};
    return открыть(флаги, false);
}

namespace {

// A link opened on its own (O_PATH | O_NOFOLLOW): its owner, checked against
// the folder that holds it, and its target, read from the same descriptor. An
// empty target where the name is no link (any more): the caller looks again.
std::string прочитать_ссылку(int fd, Место& место, const std::string& имя_ссылки,
                             const struct stat& папка, const QString& где) {
    struct stat о {};
    if (вызовы().fstat(fd, &о) != 0) бросить_сбой_файла(errno, место, Этап::Открытие);
    if (!S_ISLNK(о.st_mode)) return {};
    if (!можно_следовать(папка, о.st_uid)) {
        const QString имя = QFile::decodeName(место.имя_данных());
        const QString чья = QStringLiteral(
                                "символическая ссылка пользователя «%1» в папке «%2», "
                                "куда пишут и другие; по чужим ссылкам программа не "
                                "пишет и не читает")
                                .arg(имя_пользователя(о.st_uid), где);
        throw Сбой(
            сбой::Доступ_запрещен,
            имя_ссылки.empty()
                ? QStringLiteral("Файл «%1» не открыт: это %2").arg(имя, чья)
                : QStringLiteral("Файл «%1» не открыт: на пути к нему «%2» — %3")
                      .arg(имя, QFile::decodeName(QByteArray::fromStdString(имя_ссылки)), чья));
    }
    std::string цель(PATH_MAX + 1, '\0');
    const ssize_t длина = вызовы().readlinkat(fd, "", цель.data(), цель.size());
    if (длина < 0) бросить_сбой_файла(errno, место, Этап::Открытие);
    if (длина == 0 || static_cast<std::size_t>(длина) > PATH_MAX) {
        бросить_сбой_файла(ENAMETOOLONG, место, Этап::Открытие);
    }
    цель.resize(static_cast<std::size_t>(длина));
    return цель;
}

// Where a folder's descriptor leads, for messages.
QString путь_папки(int fd) {
    std::string свой(PATH_MAX, '\0');
    const std::string дескриптор = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(дескриптор.c_str(), свой.data(), свой.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= свой.size()) return QStringLiteral("…");
    свой.resize(static_cast<std::size_t>(n));
    return QFile::decodeName(QByteArray::fromStdString(свой));
}

}  // namespace

// The folders of `папки` from the folder `от`, one component at a time, each
// opened with O_PATH | O_NOFOLLOW relative to the one before; a link among
// them is checked and read on its own descriptor and its target walked in its
// place. Returns the last folder's descriptor; `путь` gets its path in words.
int Место::пройти_папки(int от, const std::string& папки, std::string& путь) {
    std::vector<std::string> впереди;  // the components still to walk, the next last
    const auto добавить = [&впереди](const std::string& п) {
        std::vector<std::string> части;
        std::size_t с = 0;
        while (с <= п.size()) {
            const std::size_t по = std::min(п.find('/', с), п.size());
            части.push_back(п.substr(с, по - с));
            с = по + 1;
        }
        впереди.insert(впереди.end(), части.rbegin(), части.rend());
    };
    const auto с_корня = [&]() {
        const int корень = повторять_открытие(AT_FDCWD, "/", O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
        if (корень < 0) бросить_сбой_файла(errno, *this, Этап::Открытие);
        return корень;
    };
    int папка = -1;
    if (!папки.empty() && папки.front() == '/') {
        папка = с_корня();
        путь = "/";
    } else {
        папка = повторять_открытие(от, ".", O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
        if (папка < 0) бросить_сбой_файла(errno, *this, Этап::Открытие);
        путь = путь_папки_.empty() || от == AT_FDCWD ? рабочая_папка() : путь_папки_;
    }
    struct Держать {
        int& fd;
        ~Держать() { закрыть_молча(fd); }
    } держать{папка};
    добавить(папки);
    int шагов = 0;
    while (!впереди.empty()) {
        const std::string часть = std::move(впереди.back());
        впереди.pop_back();
        if (часть.empty() || часть == ".") continue;
        const int fd = повторять_открытие(папка, часть.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC, 0);
        if (fd < 0) бросить_сбой_файла(errno, *this, Этап::Открытие);
        struct stat о {};
        if (вызовы().fstat(fd, &о) != 0) {
            const int код = errno;
            закрыть_молча(fd);
            бросить_сбой_файла(код, *this, Этап::Открытие);
        }
        if (S_ISDIR(о.st_mode)) {
            закрыть_молча(папка);
            папка = fd;
            if (!путь.empty() && путь.back() != '/') путь += '/';
            путь += часть;
            continue;
        }
        if (!S_ISLNK(о.st_mode)) {
            закрыть_молча(fd);
            бросить_сбой_файла(ENOTDIR, *this, Этап::Открытие);
        }
        if (++шагов > наибольше_шагов) {
            закрыть_молча(fd);
            бросить_сбой_файла(ELOOP, *this, Этап::Открытие);
        }
        struct stat о_папки {};
        std::string цель;
        try {
            if (вызовы().fstat(папка, &о_папки) != 0) {
                бросить_сбой_файла(errno, *this, Этап::Открытие);
            }
            цель = прочитать_ссылку(fd, *this, часть, о_папки, путь_папки(папка));
        } catch (const Сбой&) {
            закрыть_молча(fd);
            throw;
        }
        закрыть_молча(fd);
        if (цель.front() == '/') {
            закрыть_молча(папка);
            папка = с_корня();
            путь = "/";
        }
        добавить(цель);
    }
    return std::exchange(папка, -1);
}

void Место::шаг_по_ссылке() {
    const int fd = повторять_открытие(папка_, имя_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0) бросить_сбой_файла(errno, *this, Этап::Открытие);
    std::string цель;
    try {
        цель = прочитать_ссылку(fd, *this, {}, о_папке(), папка_для_сообщения());
    } catch (const Сбой&) {
        закрыть_молча(fd);
        throw;
    }
    закрыть_молча(fd);
    // No link any more (swapped meanwhile): opened again as it is now.
    if (цель.empty()) return;

    const auto [папка_цели, имя_цели] = папка_и_имя(цель);
    // A link to a folder: opened as it is, it is refused as no regular file.
    if (имя_цели.empty() || имя_цели == "." || имя_цели == "..") бросить_не_обычный(*this);
    if (!папка_цели.empty()) {
        std::string путь;
        const int новая = пройти_папки(папка_, папка_цели, путь);
        if (папка_ != AT_FDCWD) закрыть_молча(папка_);
        папка_ = новая;
        путь_папки_ = std::move(путь);
        есть_о_папке_ = false;
    }
    имя_ = имя_цели;
}

namespace {

void синхронизировать(int папка) {
    const int fd = повторять_открытие(папка, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    вызовы().fsync(fd);
    закрыть_молча(fd);
}

}  // namespace

int открыть_папку(const std::string& путь, bool своя) {
    // A walk that failed: the failure's number, and its words only where they
    // say more than the number (a link of another user's on the way).
    const auto пройти = [](std::optional<Место>& место, const std::string& до) {
        try {
            место.emplace(Место::Путь{до});
        } catch (const Сбой& с) {
            if (с.описание().contains(QStringLiteral("символическая ссылка"))) throw;
            throw Сбой(с.номер());
        }
    };
    if (своя) {
        // Each folder of the path, from the top, made where it is missing.
        for (std::size_t косая = путь.find('/', 1);; косая = путь.find('/', косая + 1)) {
            const std::string до = путь.substr(0, косая);
            if (!до.empty() && до.back() != '/') {
                std::optional<Место> место;
                пройти(место, до);
                if (::mkdirat(место->папка(), место->имя().c_str(), 0700) == 0) {
                    синхронизировать(место->папка());
                } else if (errno != EEXIST) {
                    throw Сбой(сбой::номер_для_errno(errno));
                }
            }
            if (косая == std::string::npos) break;
        }
    }
    std::optional<Место> место;
    if (!своя) {
        // The home folder of earlier versions: the folder its data files lie in.
        пройти(место, путь + "/" + имя_денег_для_папки);
        const int fd =
            повторять_открытие(место->папка(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (fd < 0) throw Сбой(сбой::номер_для_errno(errno));
        return fd;
    }
    пройти(место, путь);
    const int fd = повторять_открытие(место->папка(), место->имя().c_str(),
                                      O_PATH | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0) throw Сбой(сбой::номер_для_errno(errno));
    struct Закрыть {
        int fd;
        ~Закрыть() { закрыть_молча(fd); }
    } закрыть{fd};
    struct stat о {};
    if (вызовы().fstat(fd, &о) != 0) throw Сбой(сбой::номер_для_errno(errno));
    if (S_ISLNK(о.st_mode)) {
        throw Сбой(сбой::Доступ_запрещен, QStringLiteral("это символическая ссылка"));
    }
    if (!S_ISDIR(о.st_mode)) throw Сбой(сбой::номер_для_errno(ENOTDIR));
    if (о.st_uid != ::geteuid()) {
        throw Сбой(
            сбой::Доступ_запрещен,
            QStringLiteral("её владелец — пользователь «%1»").arg(имя_пользователя(о.st_uid)));
    }
    if ((о.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        throw Сбой(сбой::Доступ_запрещен,
                   QStringLiteral("в неё могут писать и другие пользователи"));
    }
    const int открыта = повторять_открытие(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (открыта < 0) throw Сбой(сбой::номер_для_errno(errno));
    return открыта;
}

std::string имя_временного(const std::string& имя, unsigned случай) {
    char хвост[32];
    // The tail takes 21 characters and a zero, within the 32 bytes. For "Money.dat" and 255 the
    // name is ".Money.dat.000000ff.vremiks-tmp".
    std::snprintf(хвост, sizeof хвост, ".%08x.vremiks-tmp", случай);
    return "." + имя + хвост;
}

bool временный_для(const std::string& кандидат, const std::string& имя) {
    const std::string конец = ".vremiks-tmp";
    // For "Money.dat" this is 1 + 9 + 9 + 12 = 31, with the digits at positions 11 to 18. Checking
    // the length first keeps every later index inside the string.
    const std::size_t длина = 1 + имя.size() + 9 + конец.size();
    if (кандидат.size() != длина || кандидат[0] != '.') return false;
    if (кандидат.compare(1, имя.size(), имя) != 0 || кандидат[1 + имя.size()] != '.') return false;
    for (std::size_t i = 2 + имя.size(); i < 10 + имя.size(); ++i) {
        const char с = кандидат[i];
        // Capital letters are refused because %x writes small ones.
        if (!((с >= '0' && с <= '9') || (с >= 'a' && с <= 'f'))) return false;
    }
    return кандидат.compare(длина - конец.size(), конец.size(), конец) == 0;
}

void закрыть_молча(int fd) {
    if (fd >= 0) вызовы().close(fd);
}

}  // namespace хранилище
