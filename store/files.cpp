#include "store/files.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <utility>

#include "common/failure.h"
#include "store/folder.h"
#include "store/system.h"

namespace хранилище {

namespace {

using система::вызовы;

// The one data file that may be open at a time.
bool открыт_файл = false;

// Bytes carried from an old file to its replacement go in pieces of this size,
// so that a save takes the same memory for a file of any length.
constexpr std::size_t кусок = 64 * 1024;

// `сколько` bytes from `начало` into `байты`; what lies past the end of the file
// reads as zeros. A failure is reported on `место`.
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

// All the bytes `байты` at `начало`; a write that stops short is a failure.
void писать_байты(int fd, std::int64_t начало, std::span<const std::uint8_t> байты, Место& место) {
    std::size_t записано = 0;
    while (записано < байты.size()) {
        const ssize_t r =
            вызовы().pwrite(fd, байты.data() + записано, байты.size() - записано,
                            static_cast<off_t>(начало + static_cast<std::int64_t>(записано)));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) бросить_сбой_файла(errno, место, Этап::Запись);
        if (r == 0) бросить_сбой_файла(ENOSPC, место, Этап::Запись);
        записано += static_cast<std::size_t>(r);
    }
}

// Best effort, for undoing: the failure the user is told about is the write's own.
void писать_молча(int fd, std::int64_t начало, std::span<const std::uint8_t> байты) {
    std::size_t сделано = 0;
    while (сделано < байты.size()) {
        const ssize_t r =
            вызовы().pwrite(fd, байты.data() + сделано, байты.size() - сделано,
                            static_cast<off_t>(начало + static_cast<std::int64_t>(сделано)));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return;
        сделано += static_cast<std::size_t>(r);
    }
}

void укоротить_молча(int fd, std::int64_t длина) {
    while (вызовы().ftruncate(fd, static_cast<off_t>(длина)) != 0 && errno == EINTR) {
    }
}

// A file created, renamed or replaced is found again after a power cut only once
// its folder is on the disk too. Best effort: what it syncs has already happened.
void синхронизировать_папку(const Место& место) {
    if (место.папка() != AT_FDCWD) {
        вызовы().fsync(место.папка());
        return;
    }
    const int fd = вызовы().openat(AT_FDCWD, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    вызовы().fsync(fd);
    закрыть_молча(fd);
}

// Errors of making a new file beside the old one that say only that none can be
// made there: the file is then written in place.
bool нельзя_создать(int код) {
    return код == EACCES || код == EPERM || код == EROFS || код == ENOSPC || код == EDQUOT ||
           код == ENAMETOOLONG || код == EMLINK;
}

unsigned случайное() {
    static std::mt19937 генератор{std::random_device{}()};
    return static_cast<unsigned>(генератор());
}

// The names of a file's extended attributes; an empty list where the file
// system keeps none. False where they cannot be read.
bool имена_атрибутов(int fd, std::vector<std::string>& имена) {
    имена.clear();
    for (int попытка = 0; попытка < 4; ++попытка) {
        const ssize_t нужно = вызовы().flistxattr(fd, nullptr, 0);
        if (нужно < 0) return errno == ENOTSUP;
        if (нужно == 0) return true;
        std::vector<char> список(static_cast<std::size_t>(нужно));
        const ssize_t есть = вызовы().flistxattr(fd, список.data(), список.size());
        if (есть < 0 && errno == ERANGE) continue;  // grown meanwhile
        if (есть < 0) return false;
        for (std::size_t i = 0; i < static_cast<std::size_t>(есть);) {
            const std::string имя(список.data() + i);
            i += имя.size() + 1;
            if (!имя.empty()) имена.push_back(имя);
        }
        return true;
    }
    return false;
}

bool значение_атрибута(int fd, const std::string& имя, std::vector<char>& значение) {
    for (int попытка = 0; попытка < 4; ++попытка) {
        const ssize_t нужно = вызовы().fgetxattr(fd, имя.c_str(), nullptr, 0);
        if (нужно < 0) return false;
        значение.resize(static_cast<std::size_t>(нужно));
        const ssize_t есть = вызовы().fgetxattr(fd, имя.c_str(), значение.data(), значение.size());
        if (есть < 0 && errno == ERANGE) continue;
        if (есть < 0) return false;
        значение.resize(static_cast<std::size_t>(есть));
        return true;
    }
    return false;
}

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

    // What the slots hold now, to be put back should the write stop part way.
    struct stat о;
    if (вызовы().fstat(fd_, &о) != 0) бросить_сбой_файла(errno, место_, Этап::Запись);
    const std::int64_t прежний_размер = о.st_size;
    std::vector<std::uint8_t> прежние;
    if (начало < прежний_размер) {
        const auto сколько = std::min<std::int64_t>(static_cast<std::int64_t>(слоты.size()),
                                                    прежний_размер - начало);
        читать_байты(fd_, начало, static_cast<std::size_t>(сколько), прежние, место_);
    }
    try {
        писать_байты(fd_, начало, слоты, место_);
    } catch (const Сбой&) {
        писать_молча(fd_, начало, прежние);
        if (начало + static_cast<std::int64_t>(слоты.size()) > прежний_размер) {
            укоротить_молча(fd_, прежний_размер);
        }
        throw;
    }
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
    const bool заменимый =
        !нет_файла_ && о_.st_nlink == 1 &&
        // A file mounted over its folder's entry is not in the folder's file system.
        о_.st_dev == место_.о_папке().st_dev;
    if (заменимый && заменить(старый)) return;
    править_на_месте();
}

// The new contents go to a file beside the old one, which is synced, closed and
// renamed over the old one. Until the rename the old file is untouched, and any
// failure removes the new one; from the rename on the change has landed. False
// where the new file cannot be made or cannot be made like the old one; then
// nothing is left behind.
bool Файл_записей::заменить(int старый) {
    std::string временный;
    int fd = -1;
    for (int попытка = 0; fd < 0 && попытка < 100; ++попытка) {
        временный = имя_временного(место_.имя(), случайное());
        fd = вызовы().openat(место_.папка(), временный.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (fd < 0) {
        if (нельзя_создать(errno)) return false;
        бросить_сбой_файла(errno, место_, Этап::Запись);
    }
    // Only the file made here is ever removed.
    const auto убрать = [&] { вызовы().unlinkat(место_.папка(), временный.c_str(), 0); };
    bool открыт = true;
    try {
        if (!перенести_свойства(старый, fd)) {
            закрыть_молча(fd);
            убрать();
            return false;
        }
        try {
            перенести_байты(старый, fd);
            if (вызовы().fsync(fd) != 0) бросить_сбой_файла(errno, место_, Этап::Запись);
        } catch (const Сбой& с) {
            // A disk too full for a second copy may still take the change where
            // the old bytes lie.
            if (с.номер() != сбой::Диск_заполнен) throw;
            закрыть_молча(fd);
            убрать();
            return false;
        }
        открыт = false;
        if (вызовы().close(fd) != 0) бросить_сбой_файла(errno, место_, Этап::Запись);
        if (вызовы().renameat(место_.папка(), временный.c_str(), место_.папка(),
                              место_.имя().c_str()) != 0) {
            const int код = errno;
            // A file mounted on its own takes no rename; it is written in place.
            if (код == EBUSY || код == EXDEV) {
                убрать();
                return false;
            }
            бросить_сбой_файла(код, место_, Этап::Запись);
        }
    } catch (const Сбой&) {
        if (открыт) закрыть_молча(fd);
        убрать();
        throw;
    }
    синхронизировать_папку(место_);
    // The new file is held from now on; a failure to hold it is the next
    // opening's to report, since the change has landed.
    try {
        держать_файл(место_);
    } catch (const Сбой&) {
    }
    return true;
}

// The group first: a member of the file's group may give a file that group
// where the owner cannot be given. Then the owner where it is not the user's
// own, the extended attributes (access control lists among them), and the mode,
// which keeps the access list's mask as it was.
bool Файл_записей::перенести_свойства(int старый, int новый) {
    if (вызовы().fchown(новый, static_cast<uid_t>(-1), о_.st_gid) != 0) return false;
    if (о_.st_uid != ::geteuid() &&
        вызовы().fchown(новый, о_.st_uid, static_cast<gid_t>(-1)) != 0) {
        return false;
    }
    std::vector<std::string> были, есть;
    if (!имена_атрибутов(старый, были) || !имена_атрибутов(новый, есть)) return false;
    // What the new file got from its folder (a default access list) and the old one lacks.
    for (const std::string& имя : есть) {
        if (std::find(были.begin(), были.end(), имя) == были.end() &&
            вызовы().fremovexattr(новый, имя.c_str()) != 0) {
            return false;
        }
    }
    std::vector<char> значение;
    for (const std::string& имя : были) {
        if (!значение_атрибута(старый, имя, значение)) return false;
        if (вызовы().fsetxattr(новый, имя.c_str(), значение.data(), значение.size(), 0) != 0) {
            return false;
        }
    }
    return вызовы().fchmod(новый, о_.st_mode & 07777) == 0;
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
            off_t данные = вызовы().lseek(старый, static_cast<off_t>(где), SEEK_DATA);
            if (данные < 0 && errno == ENXIO) break;  // only a hole is left
            if (данные < 0) бросить_сбой_файла(errno, место_, Этап::Чтение);
            const off_t дыра = вызовы().lseek(старый, данные, SEEK_HOLE);
            if (дыра < 0) бросить_сбой_файла(errno, место_, Этап::Чтение);
            const std::int64_t по = std::min<std::int64_t>(дыра, прежний);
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

// The bytes written where they lie, synced and read back. A failure on the way
// puts the old bytes and the old length back before it is reported.
void Файл_записей::править_на_месте() {
    const int fd = место_.открыть_снова(O_RDWR | (нет_файла_ ? O_CREAT : 0));
    if (fd < 0) бросить_сбой_файла(errno, место_, нет_файла_ ? Этап::Создание : Этап::Запись);
    struct Закрыть {
        int fd;
        ~Закрыть() { закрыть_молча(fd); }
    } закрыть{fd};

    struct stat о;
    if (вызовы().fstat(fd, &о) != 0) бросить_сбой_файла(errno, место_, Этап::Запись);
    if (!S_ISREG(о.st_mode)) бросить_не_обычный(место_);
    const std::int64_t прежний_размер = о.st_size;
    std::vector<std::vector<std::uint8_t>> прежние(правки_.size());
    for (std::size_t i = 0; i < правки_.size(); ++i) {
        const Правка& п = правки_[i];
        if (п.начало >= прежний_размер) continue;
        const auto сколько = std::min<std::int64_t>(static_cast<std::int64_t>(п.байты.size()),
                                                    прежний_размер - п.начало);
        читать_байты(fd, п.начало, static_cast<std::size_t>(сколько), прежние[i], место_);
    }
    try {
        for (const Правка& п : правки_) писать_байты(fd, п.начало, п.байты, место_);
        if (вызовы().fsync(fd) != 0) бросить_сбой_файла(errno, место_, Этап::Запись);
        std::vector<std::uint8_t> прочитано;
        for (const Правка& п : правки_) {
            читать_байты(fd, п.начало, п.байты.size(), прочитано, место_);
            if (прочитано != п.байты) бросить_сбой_файла(EIO, место_, Этап::Запись);
        }
    } catch (const Сбой&) {
        for (std::size_t i = правки_.size(); i-- > 0;) {
            писать_молча(fd, правки_[i].начало, прежние[i]);
        }
        struct stat сейчас;
        if (вызовы().fstat(fd, &сейчас) == 0 && сейчас.st_size > прежний_размер) {
            укоротить_молча(fd, прежний_размер);
        }
        вызовы().fsync(fd);
        throw;
    }
    // Synced and read back, the change has landed, whatever closing says.
}

namespace {

// The folder part and the name of a path.
std::pair<std::string, std::string> папка_и_имя(const std::string& путь) {
    const auto косая = путь.rfind('/');
    if (косая == std::string::npos) return {".", путь};
    return {косая == 0 ? "/" : путь.substr(0, косая), путь.substr(косая + 1)};
}

}  // namespace

void записать_целиком(const std::string& путь, std::span<const std::uint8_t> байты) {
    // A link to the file is followed to the file itself, which is replaced where
    // it lies, so that the link stays a link.
    std::string цель = путь;
    if (char* настоящий = ::realpath(путь.c_str(), nullptr)) {
        цель = настоящий;
        std::free(настоящий);
    }
    const auto [имя_папки, имя] = папка_и_имя(цель);
    const int папка =
        вызовы().openat(AT_FDCWD, имя_папки.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (папка < 0) бросить_сбой_errno(errno);
    struct Закрыть {
        int fd;
        ~Закрыть() { закрыть_молча(fd); }
    } закрыть_папку{папка};

    struct stat о {};
    const bool был = вызовы().fstatat(папка, имя.c_str(), &о, AT_SYMLINK_NOFOLLOW) == 0;
    if (!был && errno != ENOENT) бросить_сбой_errno(errno);
    if (был) {
        if (!S_ISREG(о.st_mode)) throw Сбой(сбой::Ошибка_доступа_к_файлу);
        // A file that may not be written is not replaced behind its back.
        if (вызовы().faccessat(папка, имя.c_str(), W_OK, AT_EACCESS) != 0) {
            бросить_сбой_errno(errno);
        }
    }
    std::string временный;
    int fd = -1;
    for (int попытка = 0; fd < 0 && попытка < 100; ++попытка) {
        временный = имя_временного(имя, случайное());
        fd = вызовы().openat(папка, временный.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (fd < 0) бросить_сбой_errno(errno);
    bool открыт = true;
    try {
        if (был) {
            // The group and, where it is not the user's own, the owner, as far as
            // the user may give them; then the mode.
            вызовы().fchown(fd, static_cast<uid_t>(-1), о.st_gid);
            if (о.st_uid != ::geteuid()) вызовы().fchown(fd, о.st_uid, static_cast<gid_t>(-1));
            if (вызовы().fchmod(fd, о.st_mode & 07777) != 0) бросить_сбой_errno(errno);
        }
        std::size_t записано = 0;
        while (записано < байты.size()) {
            const ssize_t r = вызовы().pwrite(fd, байты.data() + записано, байты.size() - записано,
                                              static_cast<off_t>(записано));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) бросить_сбой_errno(errno);
            if (r == 0) бросить_сбой_errno(ENOSPC);
            записано += static_cast<std::size_t>(r);
        }
        if (вызовы().fsync(fd) != 0) бросить_сбой_errno(errno);
        открыт = false;
        if (вызовы().close(fd) != 0) бросить_сбой_errno(errno);
        if (вызовы().renameat(папка, временный.c_str(), папка, имя.c_str()) != 0) {
            бросить_сбой_errno(errno);
        }
    } catch (const Сбой&) {
        if (открыт) закрыть_молча(fd);
        вызовы().unlinkat(папка, временный.c_str(), 0);
        throw;
    }
    // Best effort: the change has landed.
    вызовы().fsync(папка);
}

bool файл_данных(const std::string& путь) {
    const std::string имя = папка_и_имя(путь).second;
    struct stat файл;
    const bool есть = ::stat(путь.c_str(), &файл) == 0;
    for (const char* данные : {имя_денег, имя_сеансов, имя_тарифов}) {
        if (strcasecmp(имя.c_str(), данные) == 0) return true;
        struct stat д;
        if (есть && ::stat(данные, &д) == 0 && д.st_dev == файл.st_dev && д.st_ino == файл.st_ino) {
            return true;
        }
    }
    return false;
}

}  // namespace хранилище
