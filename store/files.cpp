#include "store/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "common/failure.h"
#include "store/bytes.h"
#include "store/folder.h"
#include "store/in_place.h"
#include "store/replace.h"
#include "store/system.h"

namespace хранилище {

namespace {

using система::вызовы;

// The one data file that may be open at a time.
bool открыт_файл = false;

}  // namespace

Файл_записей::Файл_записей(const char* имя, int длина_записи, Способ_записи способ)
    : место_(имя), длина_(длина_записи), способ_(способ) {
    if (открыт_файл) throw Сбой(сбой::Файл_уже_открыт);
    bool создан = false;
    fd_ = место_.открыть(O_RDONLY, true, &создан);
    if (fd_ < 0) {
        const int код = errno;
        // A file that is not there and cannot be made reads as empty, as a missing
        // file does; a save then says why it cannot make it.
        if (код != EACCES && код != EPERM && код != EROFS) {
            бросить_сбой_файла(код, место_, Этап::Создание);
        }
        нет_файла_ = true;
    } else {
        if (вызовы().fstat(fd_, &о_) != 0) {
            const int код = errno;
            закрыть_молча(fd_);
            бросить_сбой_файла(код, место_, Этап::Открытие);
        }
        // Opening does not wait for a pipe's writer; a folder, a device or a pipe is
        // refused before anything is read from it or written to it.
        if (!S_ISREG(о_.st_mode)) {
            закрыть_молча(fd_);
            бросить_не_обычный(место_);
        }
        if (создан) синхронизировать_папку(место_);
        try {
            держать_файл(место_);
        } catch (const Сбой&) {
            закрыть_молча(fd_);
            throw;
        }
    }
    открыт_ = true;
    открыт_файл = true;
}

Файл_записей::~Файл_записей() {
    if (открыт_) {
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
    if (нет_файла_ && !для_записи_) {
        байты.assign(длина, 0);
    } else {
        читать_байты(fd_, начало, длина, байты, место_);
    }
    // What this opening has written and not yet put on the disk.
    const std::int64_t конец = начало + static_cast<std::int64_t>(длина);
    for (const Правка& п : правки_) {
        const std::int64_t с = std::max(начало, п.начало);
        const std::int64_t по =
            std::min(конец, п.начало + static_cast<std::int64_t>(п.байты.size()));
        if (с >= по) continue;
        std::copy(п.байты.begin() + (с - п.начало), п.байты.begin() + (по - п.начало),
                  байты.begin() + (с - начало));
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
    проверить_запись(место_);
    const std::int64_t начало = смещение(n);
    if (способ_ == Способ_записи::На_месте) {
        писать_на_месте(начало, слоты);
        return;
    }
    // A file that may not be written is not replaced behind its back.
    if (правки_.empty() && !нет_файла_ &&
        вызовы().faccessat(место_.папка(), место_.имя().c_str(), W_OK, AT_EACCESS) != 0) {
        бросить_сбой_файла(errno, место_, Этап::Запись);
    }
    правки_.push_back({начало, std::vector<std::uint8_t>(слоты.begin(), слоты.end())});
}

void Файл_записей::писать_на_месте(std::int64_t начало, std::span<const std::uint8_t> слоты) {
    if (!для_записи_) {
        // Reopened for writing: the file opened for reading may be read-only.
        const int fd = место_.открыть_снова(O_RDWR | (нет_файла_ ? O_CREAT : 0));
        if (fd < 0) бросить_сбой_файла(errno, место_, нет_файла_ ? Этап::Создание : Этап::Запись);
        закрыть_молча(fd_);
        fd_ = fd;
        для_записи_ = true;
    }
    записано_ = true;

    дописать_на_месте(fd_, начало, слоты, место_);
}

void Файл_записей::закрыть() {
    if (!открыт_) return;
    открыт_ = false;
    открыт_файл = false;
    const int fd = std::exchange(fd_, -1);
    if (способ_ == Способ_записи::Заменой) {
        struct Закрыть {
            int fd;
            ~Закрыть() { закрыть_молча(fd); }
        } старый{fd};
        if (!правки_.empty()) сохранить(fd);
        return;
    }
    if (записано_ && вызовы().fsync(fd) != 0) {
        const int код = errno;
        закрыть_молча(fd);
        бросить_сбой_файла(код, место_, Этап::Запись);
    }
    if (вызовы().close(fd) != 0 && записано_) бросить_сбой_файла(errno, место_, Этап::Запись);
}

// Replaced where the new file can be what the old one was; in place where not.
void Файл_записей::сохранить(int старый) {
    if (!нет_файла_ &&
        заменить(место_, старый, &о_, [&](int новый) { перенести_байты(старый, новый); })) {
        // The new file is held from now on; a failure to hold it is the next
        // opening's to report, since the change has landed.
        try {
            держать_файл(место_);
        } catch (const Сбой&) {
        }
        return;
    }
    править_на_месте(место_, нет_файла_, правки_);
}

// Where the old file has data: from `где` on, its next piece of data and the
// hole after it. A file system that cannot tell (SEEK_DATA refused) is all data.
std::pair<std::int64_t, std::int64_t> Файл_записей::данные_с(int старый, std::int64_t где) {
    const std::int64_t прежний = о_.st_size;
    const off_t данные = вызовы().lseek(старый, static_cast<off_t>(где), SEEK_DATA);
    if (данные < 0) {
        if (errno == ENXIO) return {прежний, прежний};  // only a hole is left
        if (errno == EINVAL || errno == EOPNOTSUPP || errno == ENOTSUP) return {где, прежний};
        бросить_сбой_файла(errno, место_, Этап::Чтение);
    }
    const off_t дыра = вызовы().lseek(старый, данные, SEEK_HOLE);
    if (дыра < 0) {
        if (errno == EINVAL || errno == EOPNOTSUPP || errno == ENOTSUP) return {данные, прежний};
        бросить_сбой_файла(errno, место_, Этап::Чтение);
    }
    return {данные, std::min<std::int64_t>(дыра, прежний)};
}

// The old file's bytes, piece by piece and leaving its holes, then what was
// written over them.
void Файл_записей::перенести_байты(int старый, int новый) {
    const std::int64_t прежний = о_.st_size;
    std::int64_t размер = прежний;
    std::vector<std::pair<std::int64_t, std::int64_t>> покрыто;
    for (const Правка& п : правки_) {
        const std::int64_t конец = п.начало + static_cast<std::int64_t>(п.байты.size());
        размер = std::max(размер, конец);
        покрыто.emplace_back(п.начало, конец);
    }
    std::sort(покрыто.begin(), покрыто.end());
    std::int64_t сплошь = 0;
    for (const auto& [с, по] : покрыто) {
        if (с > сплошь) break;
        сплошь = std::max(сплошь, по);
    }
    std::int64_t записано_до = 0;
    // Nothing of the old file is left where the new bytes cover all of it.
    if (сплошь < прежний) {
        std::vector<std::uint8_t> байты;
        for (std::int64_t где = 0; где < прежний;) {
            const auto [данные, по] = данные_с(старый, где);
            if (данные >= прежний) break;
            for (std::int64_t с = данные; с < по;) {
                const auto сколько = static_cast<std::size_t>(
                    std::min<std::int64_t>(static_cast<std::int64_t>(кусок), по - с));
                читать_байты(старый, с, сколько, байты, место_);
                писать_байты(новый, с, байты, место_);
                с += static_cast<std::int64_t>(сколько);
            }
            записано_до = std::max(записано_до, по);
            где = std::max<std::int64_t>(по, где + 1);
        }
    }
    for (const Правка& п : правки_) {
        писать_байты(новый, п.начало, п.байты, место_);
        записано_до = std::max(записано_до, п.начало + static_cast<std::int64_t>(п.байты.size()));
    }
    // A hole at the end is not written: the length gives it.
    if (записано_до < размер && вызовы().ftruncate(новый, static_cast<off_t>(размер)) != 0) {
        бросить_сбой_файла(errno, место_, Этап::Запись);
    }
}

}  // namespace хранилище
