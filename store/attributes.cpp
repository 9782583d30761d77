#include "store/attributes.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "store/system.h"

namespace хранилище {

namespace {

using система::вызовы;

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

bool перенести_владельца_и_атрибуты(const struct stat& о, int старый, int новый) {
    if (вызовы().fchown(новый, static_cast<uid_t>(-1), о.st_gid) != 0) return false;
    if (о.st_uid != ::geteuid() && вызовы().fchown(новый, о.st_uid, static_cast<gid_t>(-1)) != 0) {
        return false;
    }
    std::vector<std::string> были, есть;
    if (!имена_атрибутов(старый, были) || !имена_атрибутов(новый, есть)) return false;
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
    return true;
}

bool перенести_права(const struct stat& о, int новый) {
    return вызовы().fchmod(новый, о.st_mode & 07777) == 0;
}

}  // namespace хранилище
