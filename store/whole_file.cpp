#include "store/whole_file.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/failure.h"
#include "store/files.h"
#include "store/folder.h"
#include "store/in_place.h"
#include "store/place.h"
#include "store/replace.h"
#include "store/system.h"

namespace хранилище {

namespace {

using система::вызовы;

bool имя_данных(const std::string& имя) {
    for (const char* данные : {имя_денег, имя_сеансов, имя_тарифов}) {
        if (strcasecmp(имя.c_str(), данные) == 0) return true;
    }
    return false;
}

// Whether the file open on `fd` is one of the working folder's data files,
// reached as the store reaches them.
bool один_из_рабочих(int fd) {
    struct stat файл;
    if (::fstat(fd, &файл) != 0) return false;
    for (const char* данные : {имя_денег, имя_сеансов, имя_тарифов}) {
        try {
            Место место(данные);
            const int д = место.найти(O_RDONLY);
            if (д < 0) continue;
            struct stat о;
            const bool тот =
                ::fstat(д, &о) == 0 && о.st_dev == файл.st_dev && о.st_ino == файл.st_ino;
            ::close(д);
            if (тот) return true;
        } catch (const Сбой&) {
            // A data file the store will not reach is none this save could write.
        }
    }
    return false;
}

}  // namespace

bool файл_данных(const std::string& путь) {
    const auto косая = путь.rfind('/');
    return имя_данных(косая == std::string::npos ? путь : путь.substr(косая + 1));
}

Записано записать_целиком(const std::string& путь, std::span<const std::uint8_t> байты) {
    Место место(Место::Путь{путь});
    const int fd = место.найти(O_RDONLY);
    const int код = errno;
    struct Закрыть {
        int fd;
        ~Закрыть() { закрыть_молча(fd); }
    } закрыть{fd};
    Записано итог{false, место.путь_для_сообщения()};
    if (fd < 0 && код != ENOENT) бросить_сбой_файла(код, место, Этап::Открытие);
    if (имя_данных(место.имя()) || (fd >= 0 && (один_из_рабочих(fd) || держит_другая_копия(fd)))) {
        итог.файл_данных = true;
        return итог;
    }
    struct stat о {};
    if (fd >= 0) {
        if (вызовы().fstat(fd, &о) != 0) бросить_сбой_файла(errno, место, Этап::Открытие);
        if (!S_ISREG(о.st_mode)) бросить_не_обычный(место);
        // A file that may not be written is not replaced behind its back.
        if (вызовы().faccessat(место.папка(), место.имя().c_str(), W_OK, AT_EACCESS) != 0) {
            бросить_сбой_файла(errno, место, Этап::Запись);
        }
    }
    // A save of this name killed before its rename left its temporary file
    // here: the next save into the folder removes it, only the user's own.
    убрать_оставленное(место.папка(), {место.имя()}, true);
    const auto наполнить = [&](int новый) { писать_байты(новый, 0, байты, место); };
    if (!заменить(место, fd, fd >= 0 ? &о : nullptr, наполнить)) {
        править_на_месте(место, fd < 0, {Правка{0, {байты.begin(), байты.end()}}},
                         static_cast<std::int64_t>(байты.size()));
    }
    return итог;
}

}  // namespace хранилище
