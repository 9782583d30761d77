#include "store/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/failure.h"

namespace хранилище {

namespace {
// The one data file that may be open at a time.
bool открыт_файл = false;

// `сколько` bytes from `начало` into `байты`; what lies past the end of the file
// reads as zeros.
void читать_байты(int fd, std::int64_t начало, std::size_t сколько, std::vector<std::uint8_t>& байты) {
    байты.assign(сколько, 0);
    std::size_t прочитано = 0;
    while (прочитано < байты.size()) {
        const ssize_t r = ::pread(fd, байты.data() + прочитано, байты.size() - прочитано,
                                  static_cast<off_t>(начало + static_cast<std::int64_t>(прочитано)));
        if (r < 0) {
            if (errno == EINTR) continue;
            бросить_сбой_errno(errno);
        }
        if (r == 0) break;  // the end of the file: the rest stays zero
        прочитано += static_cast<std::size_t>(r);
    }
}

// A file just created is found again after a crash only when its folder is on
// the disk too.
void синхронизировать_папку() {
    const int папка = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (папка < 0) бросить_сбой_errno(errno);
    if (::fsync(папка) != 0 && errno != EINVAL) {
        const int код = errno;
        ::close(папка);
        бросить_сбой_errno(код);
    }
    ::close(папка);
}
}  // namespace

Файл_записей::Файл_записей(const char* имя, int длина_записи) : длина_(длина_записи) {
    if (открыт_файл) throw Сбой(сбой::Файл_уже_открыт);
    // Opened as it is when it exists; otherwise created, and then remembered as
    // new, since a new file is on the disk only once its folder is synced too.
    const auto открыть = [имя](int флаги) {
        int fd;
        do {
            fd = ::open(имя, флаги | O_RDWR | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        return fd;
    };
    fd_ = открыть(0);
    if (fd_ < 0 && errno == ENOENT) {
        fd_ = открыть(O_CREAT);
        создан_ = fd_ >= 0;
    }
    if (fd_ < 0) бросить_сбой_errno(errno);
    открыт_файл = true;
}

Файл_записей::~Файл_записей() {
    if (fd_ >= 0) {
        ::close(fd_);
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
    читать_байты(fd_, начало, static_cast<std::size_t>(std::max(сколько, 0)) * длина_, байты);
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
    записано_ = true;

    // What the slots hold now, to be put back should the write stop part way.
    struct stat о;
    if (::fstat(fd_, &о) != 0) бросить_сбой_errno(errno);
    const std::int64_t прежний_размер = S_ISREG(о.st_mode) ? о.st_size : 0;
    std::vector<std::uint8_t> прежние;
    if (S_ISREG(о.st_mode) && начало < прежний_размер) {
        const auto сколько = std::min<std::int64_t>(static_cast<std::int64_t>(слоты.size()),
                                                    прежний_размер - начало);
        читать_байты(fd_, начало, static_cast<std::size_t>(сколько), прежние);
    }

    std::size_t записано = 0;
    while (записано < слоты.size()) {
        const ssize_t r = ::pwrite(fd_, слоты.data() + записано, слоты.size() - записано,
                                   static_cast<off_t>(начало + static_cast<std::int64_t>(записано)));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            const int код = r < 0 ? errno : ENOSPC;
            if (S_ISREG(о.st_mode)) вернуть_прежнее(начало, записано, прежние, прежний_размер);
            бросить_сбой_errno(код);
        }
        записано += static_cast<std::size_t>(r);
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
        const ssize_t r = ::pwrite(fd_, прежние.data() + сделано, вернуть - сделано,
                                   static_cast<off_t>(начало + static_cast<std::int64_t>(сделано)));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        сделано += static_cast<std::size_t>(r);
    }
    if (начало + static_cast<std::int64_t>(записано) > прежний_размер) {
        while (::ftruncate(fd_, static_cast<off_t>(прежний_размер)) != 0 && errno == EINTR) {
        }
    }
}

void Файл_записей::закрыть() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    открыт_файл = false;
    // A device that cannot be synced (EINVAL) has nothing to sync.
    if (записано_ && ::fsync(fd) != 0 && errno != EINVAL) {
        const int код = errno;
        ::close(fd);
        бросить_сбой_errno(код);
    }
    if (::close(fd) != 0 && errno != EINTR) бросить_сбой_errno(errno);
    if (записано_ && создан_) синхронизировать_папку();
}

}  // namespace хранилище
