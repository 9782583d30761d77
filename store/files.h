#pragma once
// The three data files: fixed-length records by number, in the current working
// directory. A file is opened by one operation and closed before it ends; at most
// one data file is open at a time. Every failure is a numbered Сбой, and a
// failure reported means the change did not land: Money.dat and Tariff.dat are
// replaced whole, and the log's new record stays unseen until Money.dat counts it.

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "store/bytes.h"
#include "store/codec.h"
#include "store/place.h"
#include "store/records.h"

namespace хранилище {

inline constexpr const char* имя_денег = "Money.dat";
inline constexpr const char* имя_сеансов = "Result.dat";
inline constexpr const char* имя_тарифов = "Tariff.dat";

// How a file takes what is written to it.
enum class Способ_записи {
    // Slots are written where they lie, and the file is synced when closed. For
    // the log: a new record lies past the counter, unseen until the counter
    // (in Money.dat) is replaced after it.
    На_месте,
    // The whole file is replaced: the new contents go to a file beside it, which
    // is synced and renamed over the old one, so the file is either as it was or
    // wholly new, whatever happens on the way.
    Заменой,
};

// Which file an opening reached and how it stood then: two openings that give
// the same saw one file, unchanged between them (a replacement brings another
// inode, a write another length or change time). All zeros for a missing file
// that could not be made.
struct Отпечаток_файла {
    dev_t устройство = 0;
    ino_t узел = 0;
    off_t размер = 0;
    std::int64_t изменен_с = 0;  // st_ctim
    long изменен_нс = 0;
    bool operator==(const Отпечаток_файла&) const = default;
};

// One data file, opened for reading (a missing file is created empty; where it
// cannot be made, it reads as empty, and a save says why). A data file must be
// a regular file, reached directly or through symbolic links; a link planted by
// another user where others may write is not followed. Nothing written reaches
// the disk before закрыть(). The destructor closes a file left open by a
// failure without reporting anything further; what a replacement had written
// by then is dropped and the old file stays.
class Файл_записей {
  public:
    Файл_записей(const char* имя, int длина_записи, Способ_записи способ);
    ~Файл_записей();
    Файл_записей(const Файл_записей&) = delete;
    Файл_записей& operator=(const Файл_записей&) = delete;

    int длина_записи() const { return длина_; }
    // The file as this opening found it, before anything it writes.
    Отпечаток_файла отпечаток() const {
        return {о_.st_dev, о_.st_ino, о_.st_size, о_.st_ctim.tv_sec, о_.st_ctim.tv_nsec};
    }

    // Slot n (n >= 1) into `слот` (of the record length); missing bytes read as zero.
    void читать(int n, std::span<std::uint8_t> слот);
    // `сколько` slots from slot n on, in one read, into `байты` (resized to fit).
    void читать_подряд(int n, int сколько, std::vector<std::uint8_t>& байты);
    // The whole slot n; the slot just past the end extends the file.
    void писать(int n, std::span<const std::uint8_t> слот);
    // Whole slots from slot n on, in one write. Written in place, a write that
    // fails part way (a disk that fills up in the middle) is undone before the
    // failure is reported: the slots get their old bytes back and the file its
    // old length, so no half-written record is left behind.
    void писать_подряд(int n, std::span<const std::uint8_t> слоты);
    // Puts what was written on the disk and closes. A failure is reported only
    // where the file on the disk is still the old one (for a file written in
    // place, a record past the counter may have reached it).
    //
    // A file that is replaced keeps what it had: its mode, group, owner,
    // extended attributes and access control lists. Where a replacement cannot
    // keep the file as it was (more hard links than one, a file mounted on its
    // own, a folder where no new file can be made, attributes or an owner that
    // cannot be carried), the file is written in place instead: written, synced
    // and read back, and a write that fails part way is undone first.
    void закрыть();

  private:
    std::int64_t смещение(int n) const;
    void писать_на_месте(std::int64_t начало, std::span<const std::uint8_t> слоты);
    void сохранить(int старый);
    std::pair<std::int64_t, std::int64_t> данные_с(int старый, std::int64_t где);
    void перенести_байты(int старый, int новый);

    Место место_;
    int fd_ = -1;
    bool открыт_ = false;
    bool нет_файла_ = false;  // missing, and could not be made: reads as empty
    int длина_;
    Способ_записи способ_;
    bool для_записи_ = false;  // fd_ is open for writing in place
    bool записано_ = false;
    struct stat о_ {};  // the file as opened
    std::vector<Правка> правки_;
};

template <typename Запись>
struct Формат;

template <>
struct Формат<Тип_деньги> {
    static constexpr const char* имя = имя_денег;
    static constexpr int длина = длина_деньги;
    static constexpr Способ_записи способ = Способ_записи::Заменой;
    static Тип_деньги из(std::span<const std::uint8_t> с) { return раскодировать_деньги(с); }
};
template <>
struct Формат<Тип_сеанс> {
    static constexpr const char* имя = имя_сеансов;
    static constexpr int длина = длина_сеанс;
    static constexpr Способ_записи способ = Способ_записи::На_месте;
    static Тип_сеанс из(std::span<const std::uint8_t> с) { return раскодировать_сеанс(с); }
};
template <>
struct Формат<Тип_тариф> {
    static constexpr const char* имя = имя_тарифов;
    static constexpr int длина = длина_тариф;
    static constexpr Способ_записи способ = Способ_записи::Заменой;
    static Тип_тариф из(std::span<const std::uint8_t> с) { return раскодировать_тариф(с); }
};

// A data file of one record type: Файл<Тип_деньги> is Money.dat, and so on.
template <typename Запись>
class Файл {
  public:
    Файл() : файл_(Формат<Запись>::имя, Формат<Запись>::длина, Формат<Запись>::способ) {}

    Запись читать(int n) {
        std::array<std::uint8_t, Формат<Запись>::длина> слот{};
        файл_.читать(n, слот);
        return Формат<Запись>::из(слот);
    }

    // Records n to n + сколько - 1 in one read.
    std::vector<Запись> читать_подряд(int n, int сколько) {
        std::vector<std::uint8_t> байты;
        файл_.читать_подряд(n, сколько, байты);
        std::vector<Запись> записи;
        // A count of 0 or less reads nothing (a damaged counter may be negative).
        записи.reserve(static_cast<std::size_t>(std::max(сколько, 0)));
        for (int i = 0; i < сколько; ++i) {
            записи.push_back(Формат<Запись>::из(std::span<const std::uint8_t>(
                байты.data() + static_cast<std::size_t>(i) * Формат<Запись>::длина,
                Формат<Запись>::длина)));
        }
        return записи;
    }

    void писать(int n, const Запись& запись) {
        const auto слот = закодировать(запись);
        файл_.писать(n, слот);
    }

    // Records n, n + 1, … in one write that either lands whole or leaves the
    // file as it was.
    void писать_подряд(int n, const std::vector<Запись>& записи) {
        std::vector<std::uint8_t> байты;
        байты.reserve(записи.size() * Формат<Запись>::длина);
        for (const Запись& з : записи) {
            const auto слот = закодировать(з);
            байты.insert(байты.end(), слот.begin(), слот.end());
        }
        файл_.писать_подряд(n, байты);
    }

    void закрыть() { файл_.закрыть(); }
    Отпечаток_файла отпечаток() const { return файл_.отпечаток(); }

  private:
    Файл_записей файл_;
};

using Файл_денег = Файл<Тип_деньги>;
using Файл_сеансов = Файл<Тип_сеанс>;
using Файл_тарифов = Файл<Тип_тариф>;

}  // namespace хранилище
