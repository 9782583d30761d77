#include "store/bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "store/system.h"

namespace хранилище {

using система::вызовы;

void читать_байты(int fd, std::int64_t начало, std::size_t сколько,
                  std::vector<std::uint8_t>& байты, Место& место) {
    байты.assign(сколько, 0);
    std::size_t прочитано = 0;
    while (прочитано < байты.size()) {
        const ssize_t r =
            вызовы().pread(fd, байты.data() + прочитано, байты.size() - прочитано,
                           static_cast<off_t>(начало + static_cast<std::int64_t>(прочитано)));
        if (r < 0) {
            if (errno == EINTR) continue;
            бросить_сбой_файла(errno, место, Этап::Чтение);
        }
        if (r == 0) break;  // the end of the file: the rest stays zero
        прочитано += static_cast<std::size_t>(r);
    }
}

int писать_без_сбоя(int fd, std::int64_t начало, std::span<const std::uint8_t> байты) {
    std::size_t записано = 0;
    while (записано < байты.size()) {
        const ssize_t r =
            вызовы().pwrite(fd, байты.data() + записано, байты.size() - записано,
                            static_cast<off_t>(начало + static_cast<std::int64_t>(записано)));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return errno;
        if (r == 0) return ENOSPC;
        записано += static_cast<std::size_t>(r);
    }
    return 0;
}

void писать_байты(int fd, std::int64_t начало, std::span<const std::uint8_t> байты, Место& место) {
    if (const int код = писать_без_сбоя(fd, начало, байты)) {
        бросить_сбой_файла(код, место, Этап::Запись);
    }
}

void синхронизировать_папку(const Место& место) {
    // The folder's descriptor may be one that only finds names (O_PATH).
    const int fd = вызовы().openat(место.папка(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    вызовы().fsync(fd);
    закрыть_молча(fd);
}

}  // namespace хранилище
