/*
 * Swaps the store's table of system calls for wrappers that can fail, shorten or cut off a call. A
 * wrapper first asks перед what to do, then makes the real call through н() and passes its result
 * to после. The plan and the log of calls sit in one process-wide state, which a Сбой_вызовов
 * resets when made and when destroyed, so one may live at a time. Права_пользователя replaces two
 * table entries with functions that ignore that state.
 */
#include "faults_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "store/system.h"

namespace тест {

namespace {

namespace система = хранилище::система;

// Two ways to choose the call: by name when только is set, otherwise by номер. A name wins, and
// порча is then not looked at.
struct Состояние {
    int номер = 0;
    Порча порча = Порча::Нет;
    int код = EIO;
    std::string только;        // a name: every call of it fails
    bool первый = false;       // only its first call
    bool и_всё_после = false;  // and, from its first, every call of any name
    bool дальше_ошибки = false;
    bool испорчен = false;
    std::vector<std::string> вызовы;
};

Состояние& состояние() {
    static Состояние с;
    return с;
}

enum class Решение { Сделать, Отказать, Коротко };

// Counts the call and says what becomes of it; ends the process before it when asked.
Решение перед(const char* имя) {
    Состояние& с = состояние();
    // Logged before the decision, so refused calls count too and the log's size is the number of
    // the current call, from 1. That is why номер 0 matches none.
    с.вызовы.emplace_back(имя);
    if (с.дальше_ошибки) return Решение::Отказать;
    if (!с.только.empty()) {
        // With первый set for "fsync", the calls pwrite, fsync, fsync are made, refused, made;
        // with и_всё_после the last is refused above instead.
        if (с.только != имя || (с.первый && с.испорчен)) return Решение::Сделать;
        с.испорчен = true;
        if (с.и_всё_после) с.дальше_ошибки = true;
        return Решение::Отказать;
    }
    if (static_cast<int>(с.вызовы.size()) != с.номер) return Решение::Сделать;
    switch (с.порча) {
        case Порча::Нет:
            return Решение::Сделать;
        case Порча::Ошибка:
            с.испорчен = true;
            return Решение::Отказать;
        case Порча::Короткая:
        case Порча::Короткая_и_всё:
            // A short write that falls on another kind of call lets it through and leaves испорчен
            // false, so a test can see that nothing was spoiled.
            if (!применима(с.порча, имя)) return Решение::Сделать;
            с.испорчен = true;
            return Решение::Коротко;
        case Порча::Смерть_до:
            // _exit skips destructors, exit handlers and the flushing of stdio buffers, so no
            // cleanup in the process tidies up after the store.
            с.испорчен = true;
            ::_exit(умер_до);
        case Порча::Смерть_после:
            с.испорчен = true;
            return Решение::Сделать;
    }
    return Решение::Сделать;
}

// After a call that was made: ends the process when asked.
template <typename T>
T после(T результат) {
    // The log has not grown since перед, so its size still names this call. Nothing here touches
    // errno, so a real failure reaches the store with its own code.
    const Состояние& с = состояние();
    if (с.порча == Порча::Смерть_после && static_cast<int>(с.вызовы.size()) == с.номер) {
        ::_exit(умер_после);
    }
    return результат;
}

int отказ() {
    errno = состояние().код;
    return -1;
}

// The wrappers must go through the real table: система::вызовы() holds the wrappers themselves,
// and calling it would recurse.
const система::Вызовы& н() {
    return система::настоящие();
}

int т_openat(int п, const char* и, int ф, mode_t м) {
    if (перед("openat") == Решение::Отказать) return отказ();
    return после(н().openat(п, и, ф, м));
}
ssize_t т_pread(int fd, void* б, size_t n, off_t о) {
    if (перед("pread") == Решение::Отказать) return отказ();
    return после(н().pread(fd, б, n, о));
}
ssize_t т_pwrite(int fd, const void* б, size_t n, off_t о) {
    const Решение р = перед("pwrite");
    if (р == Решение::Отказать) return отказ();
    if (р == Решение::Коротко) {
        // Set before the half write, which still goes through: of 10 bytes 5 are written and 5
        // returned, and the store's attempt at the rest is refused. With Короткая that attempt
        // succeeds.
        if (состояние().порча == Порча::Короткая_и_всё) состояние().дальше_ошибки = true;
        // Half of one byte is none, so such a write fails with the code instead of returning 0.
        if (n < 2) return отказ();
        return после(н().pwrite(fd, б, n / 2, о));
    }
    return после(н().pwrite(fd, б, n, о));
}
int т_fstat(int fd, struct stat* о) {
    if (перед("fstat") == Решение::Отказать) return отказ();
    return после(н().fstat(fd, о));
}
int т_fstatat(int п, const char* и, struct stat* о, int ф) {
    if (перед("fstatat") == Решение::Отказать) return отказ();
    return после(н().fstatat(п, и, о, ф));
}
int т_ftruncate(int fd, off_t д) {
    if (перед("ftruncate") == Решение::Отказать) return отказ();
    return после(н().ftruncate(fd, д));
}
int т_fsync(int fd) {
    if (перед("fsync") == Решение::Отказать) return отказ();
    return после(н().fsync(fd));
}
// A close that fails has still given up its descriptor, as on Linux.
int т_close(int fd) {
    if (перед("close") == Решение::Отказать) {
        н().close(fd);
        // After the real close, which may change errno itself.
        return отказ();
    }
    return после(н().close(fd));
}
int т_fchmod(int fd, mode_t м) {
    if (перед("fchmod") == Решение::Отказать) return отказ();
    return после(н().fchmod(fd, м));
}
int т_fchown(int fd, uid_t в, gid_t г) {
    if (перед("fchown") == Решение::Отказать) return отказ();
    return после(н().fchown(fd, в, г));
}
int т_faccessat(int п, const char* и, int ч, int ф) {
    if (перед("faccessat") == Решение::Отказать) return отказ();
    return после(н().faccessat(п, и, ч, ф));
}
int т_renameat(int па, const char* а, int пб, const char* б) {
    if (перед("renameat") == Решение::Отказать) return отказ();
    return после(н().renameat(па, а, пб, б));
}
int т_unlinkat(int п, const char* и, int ф) {
    if (перед("unlinkat") == Решение::Отказать) return отказ();
    return после(н().unlinkat(п, и, ф));
}
ssize_t т_readlinkat(int п, const char* и, char* к, size_t n) {
    if (перед("readlinkat") == Решение::Отказать) return отказ();
    return после(н().readlinkat(п, и, к, n));
}
off_t т_lseek(int fd, off_t г, int о) {
    if (перед("lseek") == Решение::Отказать) return отказ();
    return после(н().lseek(fd, г, о));
}
ssize_t т_flistxattr(int fd, char* и, size_t n) {
    if (перед("flistxattr") == Решение::Отказать) return отказ();
    return после(н().flistxattr(fd, и, n));
}
ssize_t т_fgetxattr(int fd, const char* и, void* з, size_t n) {
    if (перед("fgetxattr") == Решение::Отказать) return отказ();
    return после(н().fgetxattr(fd, и, з, n));
}
int т_fsetxattr(int fd, const char* и, const void* з, size_t n, int ф) {
    if (перед("fsetxattr") == Решение::Отказать) return отказ();
    return после(н().fsetxattr(fd, и, з, n, ф));
}
int т_fremovexattr(int fd, const char* и) {
    if (перед("fremovexattr") == Решение::Отказать) return отказ();
    return после(н().fremovexattr(fd, и));
}

int т_fcntl_замок(int fd, int к, struct flock* з) {
    if (перед("fcntl") == Решение::Отказать) return отказ();
    return после(н().fcntl_замок(fd, к, з));
}

void поставить() {
    // Filled by position, so the order must follow the fields of the table. The compiler won't
    // catch a swap of т_fsync and т_close, which have the same signature.
    система::вызовы() = {т_openat,     т_pread,     т_pwrite,    т_fstat,        т_fstatat,
                         т_ftruncate,  т_fsync,     т_close,     т_fchmod,       т_fchown,
                         т_faccessat,  т_renameat,  т_unlinkat,  т_readlinkat,   т_lseek,
                         т_flistxattr, т_fgetxattr, т_fsetxattr, т_fremovexattr, т_fcntl_замок};
}

// Flags 0 follow a symbolic link to its target. A missing file gives false, so an open that
// creates one reaches the real call.
bool только_для_чтения(int п, const char* и) {
    struct stat о;
    return ::fstatat(п, и, &о, 0) == 0 && (о.st_mode & S_IWUSR) == 0;
}

int п_openat(int п, const char* и, int ф, mode_t м) {
    // O_RDONLY is 0 on Linux and cannot be tested as a bit; the mask catches both O_WRONLY and
    // O_RDWR.
    if ((ф & O_ACCMODE) != O_RDONLY && только_для_чтения(п, и)) {
        errno = EACCES;
        return -1;
    }
    return н().openat(п, и, ф, м);
}

int п_faccessat(int п, const char* и, int ч, int ф) {
    if ((ч & W_OK) && только_для_чтения(п, и)) {
        errno = EACCES;
        return -1;
    }
    return н().faccessat(п, и, ч, ф);
}

}  // namespace

Права_пользователя::Права_пользователя() {
    система::вызовы().openat = п_openat;
    система::вызовы().faccessat = п_faccessat;
}

// Puts back the whole table, not just its two entries, so it would also take off the wrappers of a
// Сбой_вызовов still alive.
Права_пользователя::~Права_пользователя() {
    система::вызовы() = система::настоящие();
}

bool применима(Порча порча, const std::string& имя) {
    if (порча == Порча::Короткая || порча == Порча::Короткая_и_всё) return имя == "pwrite";
    return порча != Порча::Нет;
}

Сбой_вызовов::Сбой_вызовов(int номер, Порча порча, int код) {
    состояние() = Состояние{};
    состояние().номер = номер;
    состояние().порча = порча;
    состояние().код = код;
    поставить();
}

Сбой_вызовов::Сбой_вызовов(const char* имя, int код) {
    состояние() = Состояние{};
    состояние().только = имя;
    состояние().код = код;
    поставить();
}

// The delegated constructor has already reset the state and set the name; the flags must come
// after it or they would be wiped.
Сбой_вызовов::Сбой_вызовов(const char* имя, int код, bool и_всё_после) : Сбой_вызовов(имя, код) {
    состояние().первый = true;
    состояние().и_всё_после = и_всё_после;
}

Сбой_вызовов::~Сбой_вызовов() {
    система::вызовы() = система::настоящие();
    состояние() = Состояние{};
}

// Refers to the shared log, which empties when this object goes or another is made; copy it to
// keep it longer.
const std::vector<std::string>& Сбой_вызовов::вызовы() const {
    return состояние().вызовы;
}

bool Сбой_вызовов::испорчен() const {
    return состояние().испорчен;
}

}  // namespace тест
