/*
 * Overwrites parts of a file where it lies and takes the change back when a write fails. Both
 * entry points follow one path: the old bytes about to be covered are read into memory, the new
 * ones are written, and on a Сбой the old bytes and length are put back before a failure goes to
 * the caller. The simpler one works on the caller's descriptor and leaves syncing to others; the
 * fuller one opens the file itself, applies a list of edits and a new length, then syncs and
 * compares.
 */
#include "store/in_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/failure.h"
#include "store/system.h"

namespace хранилище {

namespace {

using система::вызовы;

// Sets the length, retrying when a signal interrupts; on false errno still holds the reason, which
// a caller may report. A file shorter than `длина` is lengthened with zeros.
bool укоротить(int fd, std::int64_t длина) {
    while (вызовы().ftruncate(fd, static_cast<off_t>(длина)) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// The bytes a write in place will cover, to be put back.
struct Прежнее {
    std::int64_t размер = 0;
    std::vector<Правка> части;
};

}  // namespace

// With a file of 100 bytes and 40 written at 80, bytes 80 to 99 are kept; a failure writes those
// 20 back and cuts the file to 100. A write starting at 100 keeps nothing, and its undo is the cut
// alone.
void дописать_на_месте(int fd, std::int64_t начало, std::span<const std::uint8_t> слоты,
                       Место& место) {
    struct stat о;
    if (вызовы().fstat(fd, &о) != 0) бросить_сбой_файла(errno, место, Этап::Запись);
    const std::int64_t прежний_размер = о.st_size;
    std::vector<std::uint8_t> прежние;
    if (начало < прежний_размер) {
        const auto сколько = std::min<std::int64_t>(static_cast<std::int64_t>(слоты.size()),
                                                    прежний_размер - начало);
        читать_байты(fd, начало, static_cast<std::size_t>(сколько), прежние, место);
    }
    try {
        писать_байты(fd, начало, слоты, место);
    } catch (const Сбой&) {
        писать_без_сбоя(fd, начало, прежние);
        if (начало + static_cast<std::int64_t>(слоты.size()) > прежний_размер) {
            укоротить(fd, прежний_размер);
        }
        throw;
    }
}

// A negative `длина` leaves the length to the edits.
void править_на_месте(Место& место, bool создать, const std::vector<Правка>& правки,
                      std::int64_t длина) {
    const int fd = место.открыть_снова(O_RDWR | (создать ? O_CREAT : 0));
    if (fd < 0) бросить_сбой_файла(errno, место, создать ? Этап::Создание : Этап::Запись);
    struct Закрыть {
        int fd;
        ~Закрыть() { закрыть_молча(fd); }
    } закрыть{fd};

    struct stat о;
    if (вызовы().fstat(fd, &о) != 0) бросить_сбой_файла(errno, место, Этап::Запись);
    if (!S_ISREG(о.st_mode)) бросить_не_обычный(место);
    Прежнее прежнее{о.st_size, {}};
    // All old bytes are read before the first write, so a failed read leaves the contents
    // untouched, and edits that overlap each still save the original bytes.
    for (const Правка& п : правки) {
        if (п.начало >= прежнее.размер) continue;
        const auto сколько = std::min<std::int64_t>(static_cast<std::int64_t>(п.байты.size()),
                                                    прежнее.размер - п.начало);
        Правка часть{п.начало, {}};
        читать_байты(fd, п.начало, static_cast<std::size_t>(сколько), часть.байты, место);
        прежнее.части.push_back(std::move(часть));
    }
    // Shortening loses bytes no edit may cover: from 100 to 60, the 40 bytes from 60 on are kept
    // too.
    if (длина >= 0 && длина < прежнее.размер) {
        Правка хвост{длина, {}};
        читать_байты(fd, длина, static_cast<std::size_t>(прежнее.размер - длина), хвост.байты,
                     место);
        прежнее.части.push_back(std::move(хвост));
    }
    try {
        for (const Правка& п : правки) писать_байты(fd, п.начало, п.байты, место);
        if (длина >= 0 && !укоротить(fd, длина)) бросить_сбой_файла(errno, место, Этап::Запись);
        // A write by anyone but root clears the set-id bits; the owner gets them back.
        struct stat после;
        if ((о.st_mode & (S_ISUID | S_ISGID)) != 0 && вызовы().fstat(fd, &после) == 0 &&
            (после.st_mode & 07777) != (о.st_mode & 07777)) {
            вызовы().fchmod(fd, о.st_mode & 07777);
        }
        if (вызовы().fsync(fd) != 0) бросить_сбой_файла(errno, место, Этап::Запись);
        std::vector<std::uint8_t> прочитано;
        for (const Правка& п : правки) {
            читать_байты(fd, п.начало, п.байты.size(), прочитано, место);
            // No call failed here, so errno says nothing and EIO stands in for the mismatch.
            if (прочитано != п.байты) бросить_сбой_файла(EIO, место, Этап::Запись);
        }
    } catch (const Сбой& с) {
        // Put back in the opposite order, the length last, then synced and read
        // again: whatever the undo's own writes said, only bytes seen back as
        // they were let the failure say that nothing changed.
        for (std::size_t i = прежнее.части.size(); i-- > 0;) {
            const Правка& ч = прежнее.части[i];
            писать_без_сбоя(fd, ч.начало, ч.байты);
        }
        struct stat сейчас;
        // Writing a saved tail back regrows a shortened file, so this mainly cuts off what edits
        // added past the old end.
        if (вызовы().fstat(fd, &сейчас) == 0 && сейчас.st_size != прежнее.размер) {
            укоротить(fd, прежнее.размер);
        }
        bool вернуто = вызовы().fsync(fd) == 0;
        try {
            std::vector<std::uint8_t> прочитано;
            for (const Правка& ч : прежнее.части) {
                if (!вернуто) break;
                читать_байты(fd, ч.начало, ч.байты.size(), прочитано, место);
                вернуто = прочитано == ч.байты;
            }
            вернуто =
                вернуто && вызовы().fstat(fd, &сейчас) == 0 && сейчас.st_size == прежнее.размер;
        } catch (const Сбой&) {
            вернуто = false;
        }
        if (!вернуто) бросить_мог_измениться(с, место);
        // The inner handler has ended by now, so this rethrows the original failure `с`.
        throw;
    }
    // Synced and read back, the change has landed, whatever closing says.
}

}  // namespace хранилище
