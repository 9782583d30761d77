/*
 * Turns an errno into a thrown Сбой whose number comes from the code and whose text says which
 * file, what was not done and why. The three throwing functions never return; the helpers in the
 * unnamed namespace supply the words. The cause depends on the stage as well as the code, and for
 * some refusals the file system is asked again, through the descriptor held by Место, so the place
 * must still be open when a failure is reported.
 */
#include "store/messages.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <vector>

#include "store/place.h"

namespace хранилище {

QString имя_пользователя(uid_t владелец) {
    std::vector<char> буфер(4096);
    passwd запись{};
    passwd* найдена = nullptr;
    // getpwuid_r returns 0 with a null result when the user has no entry, so both are tested. An
    // entry too big for the buffer is an error too, and the number is given instead.
    if (::getpwuid_r(владелец, &запись, буфер.data(), буфер.size(), &найдена) == 0 && найдена) {
        return QFile::decodeName(найдена->pw_name);
    }
    return QString::number(владелец);
}

namespace {

// Whether the file system's own flags (chattr +a, +i) on the file or its folder
// are why a write was refused, in words; empty where they are not.
QString только_дополнение(Место& место) {
    const auto признаки = [](int папка, const char* имя) {
        // O_NONBLOCK keeps the open from waiting on a pipe. A name that can't be opened or has no
        // flags to read counts as 0, so the caller falls back to the plain permission wording.
        const int fd = ::openat(папка, имя, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        int п = 0;
        const bool есть = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &п) == 0;
        if (fd >= 0) ::close(fd);
        return есть ? п : 0;
    };
    if ((признаки(место.папка(), место.имя().c_str()) & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0) {
        return QStringLiteral("файл только для дополнения или неизменяемый (chattr +a или +i)");
    }
    if ((признаки(место.папка(), ".") & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0) {
        return QStringLiteral(
                   "папка «%1» только для дополнения или неизменяемая (chattr +a или "
                   "+i): файл в ней нельзя ни заменить, ни записать на месте")
            .arg(место.папка_для_сообщения());
    }
    return {};
}

QString причина(int код, Место& место, Этап этап) {
    switch (код) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return QStringLiteral("диск заполнен");
        case EACCES:
        case EPERM:
            // Append-only and immutable flags refuse with EPERM, not EACCES, so only EPERM is
            // worth the extra look. It comes before the permission texts, which would otherwise
            // hide this cause.
            if (код == EPERM && (этап == Этап::Запись || этап == Этап::Создание)) {
                if (const QString к = только_дополнение(место); !к.isEmpty()) return к;
            }
            if (этап == Этап::Создание) {
                return QStringLiteral("нет права записи в папку «%1»")
                    .arg(место.папка_для_сообщения());
            }
            if (этап == Этап::Запись) return QStringLiteral("нет права записи в файл");
            return QStringLiteral("нет права доступа к файлу");
        case EROFS:
            return QStringLiteral("диск только для чтения");
        case ENAMETOOLONG:
            return QStringLiteral("путь слишком длинный");
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("путь не найден");
        case EIO:
            return QStringLiteral("ошибка ввода-вывода устройства");
        case ELOOP:
            return QStringLiteral("слишком много символических ссылок подряд");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("файл занят");
        default: {
            const QString о = сбой::описание(сбой::номер_для_errno(код));
            // The text follows a colon, hence the small first letter. The last arg applies only to
            // the suffix literal, so a percent sign in the description is left alone.
            return о.left(1).toLower() + о.mid(1) + QStringLiteral(" (код %1)").arg(код);
        }
    }
}

QString что_не_сделано(Этап этап) {
    switch (этап) {
        case Этап::Открытие:
            return QStringLiteral("не открыт");
        case Этап::Создание:
            return QStringLiteral("не создан");
        case Этап::Чтение:
            return QStringLiteral("не прочитан");
        case Этап::Запись:
            return QStringLiteral("не записан");
    }
    return {};
}

}  // namespace

// The code is taken by value because причина makes system calls that may overwrite errno.
void бросить_сбой_файла(int код, Место& место, Этап этап) {
    throw Сбой(сбой::номер_для_errno(код),
               QStringLiteral("Файл «%1» %2: %3")
                   .arg(QFile::decodeName(место.имя_данных()), что_не_сделано(этап),
                        причина(код, место, этап)));
}

void бросить_мог_измениться(const Сбой& сбой_записи, Место& место) {
    // The number stays that of the failed write; only the words tell of the failed undo.
    throw Сбой(сбой_записи.номер(),
               QStringLiteral("%1; прежнее содержимое вернуть не удалось, и файл «%2» мог "
                              "измениться")
                   .arg(сбой_записи.описание(), место.путь_для_сообщения()));
}

void бросить_не_обычный(const Место& место) {
    throw Сбой(сбой::Ошибка_доступа_к_файлу,
               QStringLiteral("Файл «%1» не открыт: на его месте папка, устройство или канал, "
                              "а не обычный файл")
                   .arg(QFile::decodeName(место.имя_данных())));
}
}  // namespace хранилище
