/*
 * Finds the folder and final name behind a data file by following symbolic links one at a time,
 * and words the failures met on the way. An opening tries the present name without following
 * links; when that name turns out to be a link, one step replaces the folder descriptor and the
 * name, and the opening is tried again. The object keeps the last folder and name reached, so a
 * later reopening goes straight to that entry. Most failures leave as a thrown Сбой, but a failed
 * creation comes back as -1 with errno. The names of temporary files are built and recognised here
 * too, by two functions that must agree on one pattern.
 */
#include "store/place.h"

#include <pwd.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/failure.h"
#include "store/system.h"

namespace хранилище {

namespace {

using система::вызовы;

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

QString имя_пользователя(uid_t владелец) {
    // The name found points into this buffer, so it is decoded before the buffer goes. An unknown
    // user gives success with a null result, hence both checks; either way the number stands in
    // for the name.
    std::vector<char> буфер(4096);
    passwd запись{};
    passwd* найдена = nullptr;
    if (::getpwuid_r(владелец, &запись, буфер.data(), буфер.size(), &найдена) == 0 && найдена) {
        return QFile::decodeName(найдена->pw_name);
    }
    return QString::number(владелец);
}

QString причина(int код, Место& место, Этап этап) {
    switch (код) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return QStringLiteral("диск заполнен");
        case EACCES:
        case EPERM:
            // Making a file needs write permission on the folder, not on the file, so here the
            // message names the folder.
            if (этап == Этап::Создание) {
                return QStringLiteral("нет права записи в папку «%1»")
                    .arg(место.папка_для_сообщения());
            }
            if (этап == Этап::Запись) return QStringLiteral("нет права записи в файл");
            return QStringLiteral("нет права доступа к файлу");
        case EROFS:
            return QStringLiteral("диск только для чтения");
        case ENAMETOOLONG:
            return QStringLiteral("путь слишком длинный");
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("путь не найден");
        case EIO:
            return QStringLiteral("ошибка ввода-вывода устройства");
        case ELOOP:
            return QStringLiteral("слишком много символических ссылок подряд");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("файл занят");
        default: {
            // The description follows a colon in the message, so its first letter is lowered; the
            // raw errno is kept beside it.
            const QString о = сбой::описание(сбой::номер_для_errno(код));
            return о.left(1).toLower() + о.mid(1) + QStringLiteral(" (код %1)").arg(код);
        }
    }
}

QString что_не_сделано(Этап этап) {
    switch (этап) {
        case Этап::Открытие:
            return QStringLiteral("не открыт");
        case Этап::Создание:
            return QStringLiteral("не создан");
        case Этап::Чтение:
            return QStringLiteral("не прочитан");
        case Этап::Запись:
            return QStringLiteral("не записан");
    }
    return {};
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

// The same text starts as both label and name: links change имя_, while messages keep имя_данных_.
// Only the pointer is stored, so the characters must outlive the object.
Место::Место(const char* имя_данных) : имя_данных_(имя_данных), имя_(имя_данных) {}

// The object takes over the descriptor `папка` and closes it, so the caller must not.
Место::Место(const char* имя_данных, int папка, std::string имя, std::string путь)
    : имя_данных_(имя_данных), папка_(папка), имя_(std::move(имя)), путь_папки_(std::move(путь)) {}

Место::~Место() {
    if (папка_ != AT_FDCWD) закрыть_молча(папка_);
}

QString Место::папка_для_сообщения() const {
    std::string путь = путь_папки_.empty() ? рабочая_папка() : путь_папки_;
    // The folder a link led to, as the system names it now, without the links'
    // "..": where the system can say it.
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
        // Forty links pass: rounds 0 to 39 follow them and round 40 opens the file. A forty-first
        // is followed in round 40, and round 41 throws. Rounds repeated after EEXIST count too, so
        // the loop always ends.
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
            // O_EXCL makes this succeed only if the name is still missing, so `создан` is true
            // only for a file this call made. A link to a missing file gives ELOOP above, not
            // ENOENT, so the file is made at the link's target.
            const int новый = открыть_снова(флаги | O_CREAT | O_EXCL);
            if (новый >= 0) {
                if (создан) *создан = true;
                return новый;
            }
            // Made by someone meanwhile: opened as it is on the next round.
            if (errno == EEXIST) continue;
            // Returned rather than thrown, with errno from the attempt, so a caller that passes
            // `создать` must check for -1.
            return -1;
        }
        бросить_сбой_файла(код, *this, Этап::Открытие);
    }
}

// Moves the place from a link to its target. The folder and name change only after the target's
// folder has opened, so a step that fails before then leaves the place at the link.
void Место::шаг_по_ссылке() {
    struct stat о_ссылки;
    if (вызовы().fstatat(папка_, имя_.c_str(), &о_ссылки, AT_SYMLINK_NOFOLLOW) != 0) {
        бросить_сбой_файла(errno, *this, Этап::Открытие);
    }
    // The entry may have been replaced since the open that reported a link; without a link there
    // is no target to read.
    if (!S_ISLNK(о_ссылки.st_mode)) бросить_сбой_файла(ELOOP, *this, Этап::Открытие);
    // Where others may write, a link made by someone who is neither this user nor
    // the folder's owner may lead anywhere the user may write: it is not followed.
    const struct stat& папка = о_папке();
    // In a folder of mode 1777 owned by user 0, user 1000 follows links made by 1000 or 0, but not
    // one made by 1001. In a folder of mode 0755 the owner of the link is not considered.
    if ((папка.st_mode & (S_IWGRP | S_IWOTH)) != 0 && о_ссылки.st_uid != ::geteuid() &&
        о_ссылки.st_uid != папка.st_uid) {
        throw Сбой(сбой::Доступ_запрещен,
                   QStringLiteral("Файл «%1» не открыт: это символическая ссылка пользователя "
                                  "«%2» в папке «%3», куда пишут и другие; по чужим ссылкам "
                                  "программа не пишет и не читает")
                       .arg(QString::fromLatin1(имя_данных_), имя_пользователя(о_ссылки.st_uid),
                            папка_для_сообщения()));
    }
    std::string цель(PATH_MAX + 1, '\0');
    const ssize_t длина = вызовы().readlinkat(папка_, имя_.c_str(), цель.data(), цель.size());
    if (длина < 0) бросить_сбой_файла(errno, *this, Этап::Открытие);
    // The returned length alone marks the end of the target, as readlinkat() writes no terminating
    // zero.
    цель.resize(static_cast<std::size_t>(длина));

    // "../disk/Money.dat" splits into "../disk" and "Money.dat", and "/Money.dat" into "/" and
    // "Money.dat". A bare "Money.dat" gives no folder, so the present one stays.
    const auto косая = цель.rfind('/');
    std::string папка_цели = косая == std::string::npos ? std::string()
                             : косая == 0               ? std::string("/")
                                                        : цель.substr(0, косая);
    std::string имя_цели = косая == std::string::npos ? цель : цель.substr(косая + 1);
    // A link to a folder: opened as it is, it is refused as no regular file.
    if (имя_цели.empty() || имя_цели == "." || имя_цели == "..") бросить_не_обычный(*this);
    if (!папка_цели.empty()) {
        // A relative target is resolved from папка_, which must therefore stay open until the new
        // folder has been opened.
        int новая =
            повторять_открытие(папка_, папка_цели.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        // A folder that may not be listed still holds files that may be opened.
        if (новая < 0 && errno == EACCES) {
            // O_PATH asks for no read permission on the folder, and its descriptor still serves as
            // the base for later openings.
            новая =
                повторять_открытие(папка_, папка_цели.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
        }
        if (новая < 0) бросить_сбой_файла(errno, *this, Этап::Открытие);
        std::string путь =
            папка_цели.front() == '/'
                ? папка_цели
                : (путь_папки_.empty() ? рабочая_папка() : путь_папки_) + "/" + папка_цели;
        if (папка_ != AT_FDCWD) закрыть_молча(папка_);
        папка_ = новая;
        путь_папки_ = std::move(путь);
        // The cached status belongs to the folder just left; kept, it would make the next link be
        // judged by the wrong folder's owner and mode.
        есть_о_папке_ = false;
    }
    имя_ = std::move(имя_цели);
}

// The code arrives by value, so calls made while the text is built may change errno without
// altering the failure reported.
void бросить_сбой_файла(int код, Место& место, Этап этап) {
    throw Сбой(сбой::номер_для_errno(код),
               QStringLiteral("Файл «%1» %2: %3")
                   .arg(QString::fromLatin1(место.имя_данных()), что_не_сделано(этап),
                        причина(код, место, этап)));
}

void бросить_не_обычный(const Место& место) {
    throw Сбой(сбой::Ошибка_доступа_к_файлу,
               QStringLiteral("Файл «%1» не открыт: на его месте папка, устройство или канал, "
                              "а не обычный файл")
                   .arg(QString::fromLatin1(место.имя_данных())));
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
