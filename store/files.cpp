#include "store/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/failure.h"

namespace хранилище {

namespace {
// The one data file that may be open at a time.
bool открыт_файл = false;
}  // namespace

Файл_записей::Файл_записей(const char* имя, int длина_записи) : длина_(длина_записи) {
    if (открыт_файл) throw Сбой(сбой::Файл_уже_открыт);
    do {
        fd_ = ::open(имя, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EINTR);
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
    байты.assign(static_cast<std::size_t>(std::max(сколько, 0)) * длина_, 0);
    std::size_t прочитано = 0;
    while (прочитано < байты.size()) {
        const ssize_t r = ::pread(fd_, байты.data() + прочитано, байты.size() - прочитано,
                                  static_cast<off_t>(начало + static_cast<std::int64_t>(прочитано)));
        if (r < 0) {
            if (errno == EINTR) continue;
            бросить_сбой_errno(errno);
        }
        if (r == 0) break;  // the end of the file: the rest stays zero
        прочитано += static_cast<std::size_t>(r);
    }
}

void Файл_записей::писать(int n, std::span<const std::uint8_t> слот) {
    if (static_cast<int>(слот.size()) != длина_) throw Сбой(сбой::Неверная_длина_записи);
    const std::int64_t начало = смещение(n);
    std::size_t записано = 0;
    записано_ = true;
    while (записано < слот.size()) {
        const ssize_t r = ::pwrite(fd_, слот.data() + записано, слот.size() - записано,
                                   static_cast<off_t>(начало + static_cast<std::int64_t>(записано)));
        if (r < 0) {
            if (errno == EINTR) continue;
            бросить_сбой_errno(errno);
        }
        if (r == 0) throw Сбой(сбой::Диск_заполнен);
        записано += static_cast<std::size_t>(r);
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
}

}  // namespace хранилище
