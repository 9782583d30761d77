#include "store/replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>

#include "common/failure.h"
#include "store/attributes.h"
#include "store/bytes.h"
#include "store/system.h"

namespace хранилище {

namespace {

using система::вызовы;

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

// A folder marked append-only (chattr +a) takes new files but lets none be
// renamed over or removed: a file made there would stay for good.
bool только_дополнение(const Место& место) {
    const int fd = ::openat(место.папка(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int признаки = 0;
    const bool есть = ::ioctl(fd, FS_IOC_GETFLAGS, &признаки) == 0;
    ::close(fd);
    return есть && (признаки & FS_APPEND_FL) != 0;
}

}  // namespace

bool заменить(Место& место, int старый, const struct stat* о,
              const std::function<void(int новый)>& наполнить) {
    if (о && о->st_nlink != 1) return false;
    if (только_дополнение(место)) return false;
    std::string временный;
    int fd = -1;
    for (int попытка = 0; fd < 0 && попытка < 100; ++попытка) {
        временный = имя_временного(место.имя(), случайное());
        // Private until its mode is set: a new file with no old one takes the umask's.
        fd = вызовы().openat(место.папка(), временный.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, о ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (fd < 0) {
        if (нельзя_создать(errno)) return false;
        бросить_сбой_файла(errno, место, Этап::Запись);
    }
    const auto убрать = [&] { вызовы().unlinkat(место.папка(), временный.c_str(), 0); };
    bool открыт = true;
    try {
        if (о && !перенести_владельца_и_атрибуты(*о, старый, fd)) {
            закрыть_молча(fd);
            убрать();
            return false;
        }
        try {
            наполнить(fd);
            if (о && !перенести_права(*о, fd)) {
                закрыть_молча(fd);
                убрать();
                return false;
            }
            if (вызовы().fsync(fd) != 0) бросить_сбой_файла(errno, место, Этап::Запись);
        } catch (const Сбой& с) {
            // A disk too full for a second copy may still take the change where
            // the old bytes lie.
            if (с.номер() != сбой::Диск_заполнен || !о) throw;
            закрыть_молча(fd);
            убрать();
            return false;
        }
        открыт = false;
        if (вызовы().close(fd) != 0) бросить_сбой_файла(errno, место, Этап::Запись);
        if (вызовы().renameat(место.папка(), временный.c_str(), место.папка(),
                              место.имя().c_str()) != 0) {
            const int код = errno;
            // Whether the file can be renamed over is what the rename says, not
            // what the devices look like (an overlay gives a file and its folder
            // different ones): a file mounted on its own answers so, and is
            // written in place.
            if (код == EBUSY || код == EXDEV) {
                убрать();
                return false;
            }
            бросить_сбой_файла(код, место, Этап::Запись);
        }
    } catch (const Сбой&) {
        if (открыт) закрыть_молча(fd);
        убрать();
        throw;
    }
    синхронизировать_папку(место);
    return true;
}

void убрать_оставленное(int папка, const std::vector<std::string>& имена, bool только_свои) {
    const int fd = вызовы().openat(папка, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    // A folder that may not be listed keeps them.
    if (fd < 0) return;
    DIR* список = ::fdopendir(fd);
    if (!список) {
        закрыть_молча(fd);
        return;
    }
    while (const dirent* запись = ::readdir(список)) {
        const std::string имя = запись->d_name;
        const bool наш = std::any_of(имена.begin(), имена.end(),
                                     [&](const std::string& н) { return временный_для(имя, н); });
        struct stat о;
        if (наш && вызовы().fstatat(fd, имя.c_str(), &о, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(о.st_mode) && (!только_свои || о.st_uid == ::geteuid())) {
            вызовы().unlinkat(fd, имя.c_str(), 0);
        }
    }
    ::closedir(список);
}

}  // namespace хранилище
