#include "store/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "common/failure.h"
#include "store/system.h"

namespace хранилище {

namespace {

using система::вызовы;

// The one data file that may be open at a time.
bool открыт_файл = false;

int открыть(const char* путь, int флаги, mode_t права = 0) {
    int fd;
    do {
        fd = вызовы().open(путь, флаги | O_CLOEXEC, права);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Closing a descriptor whose failure changes nothing (one only read, or one being
// given up after another failure).
void закрыть_молча(int fd) {
    if (fd >= 0) вызовы().close(fd);
}

// `сколько` bytes from `начало` into `байты`; what lies past the end of the file
// reads as zeros.
void читать_байты(int fd, std::int64_t начало, std::size_t сколько,
                  std::vector<std::uint8_t>& байты) {
    байты.assign(сколько, 0);
    std::size_t прочитано = 0;
    while (прочитано < байты.size()) {
        const ssize_t r =
            вызовы().pread(fd, байты.data() + прочитано, байты.size() - прочитано,
                           static_cast<off_t>(начало + static_cast<std::int64_t>(прочитано)));
        if (r < 0) {
            if (errno == EINTR) continue;
            бросить_сбой_errno(errno);
        }
        if (r == 0) break;  // the end of the file: the rest stays zero
        прочитано += static_cast<std::size_t>(r);
    }
}

// All the bytes `байты` at `начало`; a write that stops short is a failure, with
// what was written by then in `записано`.
void писать_байты(int fd, std::int64_t начало, std::span<const std::uint8_t> байты,
                  std::size_t& записано) {
    записано = 0;
    while (записано < байты.size()) {
        const ssize_t r =
            вызовы().pwrite(fd, байты.data() + записано, байты.size() - записано,
                            static_cast<off_t>(начало + static_cast<std::int64_t>(записано)));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) бросить_сбой_errno(errno);
        if (r == 0) бросить_сбой_errno(ENOSPC);
        записано += static_cast<std::size_t>(r);
    }
}

// The file's own path, symbolic links followed: a replacement is made beside it,
// so that a link stays a link.
std::string настоящий_путь(const std::string& имя) {
    char* путь = вызовы().realpath(имя.c_str(), nullptr);
    if (!путь) бросить_сбой_errno(errno);
    std::string с(путь);
    std::free(путь);
    return с;
}

std::string папка_файла(const std::string& путь) {
    const auto косая = путь.rfind('/');
    if (косая == std::string::npos) return ".";
    return косая == 0 ? "/" : путь.substr(0, косая);
}

// A file created, renamed or replaced is found again after a power cut only once
// its folder is on the disk too. Best effort: what it syncs has already happened.
void синхронизировать_папку(const std::string& папка) {
    const int fd = открыть(папка.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    вызовы().fsync(fd);
    закрыть_молча(fd);
}

// Opens `имя` as it is, or creates it empty when it does not exist. A data file
// must be a regular file: a folder, a device or a pipe is refused before anything
// is read from it or written to it (opening does not wait for a pipe's writer).
int открыть_обычный(const std::string& имя, int флаги, struct stat& о) {
    bool создан = false;
    int fd = открыть(имя.c_str(), флаги | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) {
        fd = открыть(имя.c_str(), флаги | O_NONBLOCK | O_CREAT, 0666);
        создан = fd >= 0;
    }
    if (fd < 0) бросить_сбой_errno(errno);
    if (вызовы().fstat(fd, &о) != 0) {
        const int код = errno;
        закрыть_молча(fd);
        бросить_сбой_errno(код);
    }
    if (!S_ISREG(о.st_mode)) {
        закрыть_молча(fd);
        throw Сбой(сбой::Ошибка_доступа_к_файлу);
    }
    if (создан) {
        char* путь = вызовы().realpath(имя.c_str(), nullptr);
        синхронизировать_папку(папка_файла(путь ? std::string(путь) : имя));
        std::free(путь);
    }
    return fd;
}

}  // namespace

Файл_записей::Файл_записей(const char* имя, int длина_записи, Способ_записи способ)
    : имя_(имя), длина_(длина_записи), способ_(способ) {
    if (открыт_файл) throw Сбой(сбой::Файл_уже_открыт);
    struct stat о;
    fd_ = открыть_обычный(имя_, O_RDONLY, о);
    права_ = о.st_mode & 07777;
    владелец_ = о.st_uid;
    группа_ = о.st_gid;
    открыт_файл = true;
}

Файл_записей::~Файл_записей() {
    if (fd_ >= 0) {
        закрыть_молча(fd_);
        открыт_файл = false;
    }
}

std::int64_t Файл_записей::смещение(int n) const {
    if (n < 1) throw Сбой(сбой::Неверный_номер_записи);
    return static_cast<std::int64_t>(n - 1) * длина_;
}

void Файл_записей::читать(int n, std::span<std::uint8_t> слот) {
    std::vector<std::uint8_t> байты;
    читать_подряд(n, 1, байты);
    std::copy_n(байты.begin(), std::min(байты.size(), слот.size()), слот.begin());
}

void Файл_записей::читать_подряд(int n, int сколько, std::vector<std::uint8_t>& байты) {
    const std::int64_t начало = смещение(n);
    const std::size_t длина = static_cast<std::size_t>(std::max(сколько, 0)) * длина_;
    if (!записано_ || способ_ == Способ_записи::На_месте) {
        читать_байты(fd_, начало, длина, байты);
        return;
    }
    // What this opening has written and not yet put on the disk.
    байты.assign(длина, 0);
    if (начало < static_cast<std::int64_t>(новое_.size())) {
        const auto есть =
            std::min<std::size_t>(длина, новое_.size() - static_cast<std::size_t>(начало));
        std::copy_n(новое_.begin() + начало, есть, байты.begin());
    }
}

void Файл_записей::писать(int n, std::span<const std::uint8_t> слот) {
    if (static_cast<int>(слот.size()) != длина_) throw Сбой(сбой::Неверная_длина_записи);
    писать_подряд(n, слот);
}

void Файл_записей::писать_подряд(int n, std::span<const std::uint8_t> слоты) {
    if (слоты.size() % static_cast<std::size_t>(длина_) != 0) {
        throw Сбой(сбой::Неверная_длина_записи);
    }
    const std::int64_t начало = смещение(n);
    if (способ_ == Способ_записи::На_месте) {
        писать_на_месте(начало, слоты);
        return;
    }
    if (!записано_) {
        // A file that may not be written is not replaced behind its back.
        if (вызовы().access(имя_.c_str(), W_OK) != 0) бросить_сбой_errno(errno);
        struct stat о;
        if (вызовы().fstat(fd_, &о) != 0) бросить_сбой_errno(errno);
        читать_байты(fd_, 0, static_cast<std::size_t>(о.st_size), новое_);
        записано_ = true;
    }
    const auto конец = static_cast<std::size_t>(начало) + слоты.size();
    if (новое_.size() < конец) новое_.resize(конец, 0);
    std::copy(слоты.begin(), слоты.end(), новое_.begin() + начало);
}

void Файл_записей::писать_на_месте(std::int64_t начало, std::span<const std::uint8_t> слоты) {
    if (!для_записи_) {
        // Reopened for writing: the file opened for reading may be read-only.
        struct stat о;
        const int fd = открыть_обычный(имя_, O_RDWR, о);
        закрыть_молча(fd_);
        fd_ = fd;
        для_записи_ = true;
    }
    записано_ = true;

    // What the slots hold now, to be put back should the write stop part way.
    struct stat о;
    if (вызовы().fstat(fd_, &о) != 0) бросить_сбой_errno(errno);
    const std::int64_t прежний_размер = о.st_size;
    std::vector<std::uint8_t> прежние;
    if (начало < прежний_размер) {
        const auto сколько = std::min<std::int64_t>(static_cast<std::int64_t>(слоты.size()),
                                                    прежний_размер - начало);
        читать_байты(fd_, начало, static_cast<std::size_t>(сколько), прежние);
    }

    std::size_t записано = 0;
    try {
        писать_байты(fd_, начало, слоты, записано);
    } catch (const Сбой&) {
        вернуть_прежнее(начало, записано, прежние, прежний_размер);
        throw;
    }
}

// Best effort: the failure the user is told about is the write's own.
void Файл_записей::вернуть_прежнее(std::int64_t начало, std::size_t записано,
                                   const std::vector<std::uint8_t>& прежние,
                                   std::int64_t прежний_размер) {
    if (записано == 0) return;
    const std::size_t вернуть = std::min(записано, прежние.size());
    std::size_t сделано = 0;
    while (сделано < вернуть) {
        const ssize_t r =
            вызовы().pwrite(fd_, прежние.data() + сделано, вернуть - сделано,
                            static_cast<off_t>(начало + static_cast<std::int64_t>(сделано)));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        сделано += static_cast<std::size_t>(r);
    }
    if (начало + static_cast<std::int64_t>(записано) > прежний_размер) {
        while (вызовы().ftruncate(fd_, static_cast<off_t>(прежний_размер)) != 0 && errno == EINTR) {
        }
    }
}

// The new contents go to a file beside the old one, which is synced, closed and
// renamed over the old one. Until the rename the old file is untouched, and any
// failure removes the new one; from the rename on the change has landed.
void Файл_записей::заменить() {
    const std::string цель = настоящий_путь(имя_);
    const std::string временный = цель + ".tmp";
    // Left behind by a copy that died while saving: nobody else writes here.
    if (вызовы().unlink(временный.c_str()) != 0 && errno != ENOENT) бросить_сбой_errno(errno);
    const int fd = открыть(временный.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0) бросить_сбой_errno(errno);
    bool открыт = true;
    try {
        // The same access rights and, where the user may give it, the same owner.
        if (вызовы().fchmod(fd, права_) != 0) бросить_сбой_errno(errno);
        вызовы().fchown(fd, владелец_, группа_);
        std::size_t записано = 0;
        писать_байты(fd, 0, новое_, записано);
        if (вызовы().fsync(fd) != 0) бросить_сбой_errno(errno);
        открыт = false;
        if (вызовы().close(fd) != 0) бросить_сбой_errno(errno);
        if (вызовы().rename(временный.c_str(), цель.c_str()) != 0) бросить_сбой_errno(errno);
    } catch (const Сбой&) {
        if (открыт) закрыть_молча(fd);
        вызовы().unlink(временный.c_str());
        throw;
    }
    синхронизировать_папку(папка_файла(цель));
}

void Файл_записей::закрыть() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    открыт_файл = false;
    if (способ_ == Способ_записи::Заменой) {
        закрыть_молча(fd);
        if (записано_) заменить();
        return;
    }
    if (записано_ && вызовы().fsync(fd) != 0) {
        const int код = errno;
        закрыть_молча(fd);
        бросить_сбой_errno(код);
    }
    if (вызовы().close(fd) != 0 && записано_) бросить_сбой_errno(errno);
}

}  // namespace хранилище
