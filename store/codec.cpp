/*
 * Turns the money, tariff and session records into byte slots of fixed length and back. Encoding
 * appends the fields in order to a zeroed slot; decoding picks them out by offset, so the two
 * sides must agree on order and widths. In a session slot the day text has a variable length and
 * the numbers follow it directly, so their offset is worked out from the tag and the text length.
 * Text goes through one code page table, built on first use and only read afterwards.
 */
#include "store/codec.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "common/days.h"
#include "common/failure.h"

namespace хранилище {

namespace {

// With this tag neither a length nor a text follows, and the numbers start at offset 2. A slot of
// zeros therefore decodes as an empty record.
constexpr std::uint16_t метка_пусто = 0;
constexpr std::uint16_t метка_текст = 8;
// The 44 bytes are the tag (2), the text length (2), six singles (24) and two doubles (16); 56 -
// 44 leaves 12.
constexpr int наибольший_день = длина_сеанс - 44;  // text bytes that leave room for the numbers

// Little-endian field access within a slot; bytes outside the slot read as zero.
class Читатель {
  public:
    // Holds a view, not a copy: the slot's bytes must outlive the reader.
    explicit Читатель(std::span<const std::uint8_t> слот) : слот_(слот) {}

    // Puts the first byte lowest: bytes 34 12 (hex) give 0x1234. The width must not exceed 8, the
    // bytes of the result.
    std::uint64_t байты(std::size_t смещение, std::size_t ширина) const {
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < ширина; ++i) {
            const std::size_t п = смещение + i;
            const std::uint64_t б = п < слот_.size() ? слот_[п] : 0;
            v |= б << (8 * i);
        }
        return v;
    }
    std::uint16_t u16(std::size_t с) const { return static_cast<std::uint16_t>(байты(с, 2)); }
    std::int16_t i16(std::size_t с) const { return static_cast<std::int16_t>(u16(с)); }
    // The bit pattern is taken as it stands, so a NaN or an infinity in the file comes out as one;
    // the calculations test for that later.
    float f32(std::size_t с) const {
        return std::bit_cast<float>(static_cast<std::uint32_t>(байты(с, 4)));
    }
    double f64(std::size_t с) const { return std::bit_cast<double>(байты(с, 8)); }

  private:
    std::span<const std::uint8_t> слот_;
};

// Appends at a cursor, so the order of the calls is the layout. The caller must keep the total
// within N bytes.
template <std::size_t N>
class Писатель {
  public:
    explicit Писатель(std::array<std::uint8_t, N>& слот) : слот_(слот) {}
    void байты(std::uint64_t v, std::size_t ширина) {
        for (std::size_t i = 0; i < ширина; ++i)
            слот_[п_++] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void u16(std::uint16_t v) { байты(v, 2); }
    void i16(std::int16_t v) { байты(static_cast<std::uint16_t>(v), 2); }
    void f32(float v) { байты(std::bit_cast<std::uint32_t>(v), 4); }
    void f64(double v) { байты(std::bit_cast<std::uint64_t>(v), 8); }
    void текст(const QByteArray& т) {
        std::memcpy(слот_.data() + п_, т.constData(), static_cast<std::size_t>(т.size()));
        п_ += static_cast<std::size_t>(т.size());
    }

  private:
    std::array<std::uint8_t, N>& слот_;
    std::size_t п_ = 0;
};

// Code page 1251 as a table, asked of iconv once per run: each of the 256 bytes
// converted alone. A byte the code page leaves undefined maps to U+FFFD.
struct Кодовая_страница {
    std::array<char16_t, 256> символ{};

    Кодовая_страница() {
        iconv_t cd = iconv_open("UTF-16LE", "CP1251");
        if (cd == reinterpret_cast<iconv_t>(-1)) throw Сбой(сбой::Внутренняя_ошибка);
        for (int б = 0; б < 256; ++б) {
            char вход = static_cast<char>(б);
            // Room for two UTF-16 units, though only a result of exactly one unit (2 bytes) is
            // accepted below.
            char выход[4] = {};
            char* in = &вход;
            char* out = выход;
            std::size_t осталось = 1;
            std::size_t место = sizeof выход;
            const std::size_t r = iconv(cd, &in, &осталось, &out, &место);
            // Returns the converter to its initial state, so that a byte that failed leaves
            // nothing behind for the next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (r == static_cast<std::size_t>(-1) || out - выход != 2) {
                символ[б] = u'\uFFFD';
            } else {
                // Joined low byte first, whatever the machine's own byte order; the unsigned casts
                // keep bytes from 0x80 up from being sign-extended.
                символ[б] = static_cast<char16_t>(static_cast<unsigned char>(выход[0]) |
                                                  (static_cast<unsigned char>(выход[1]) << 8));
            }
        }
        iconv_close(cd);
    }

    // If the constructor throws, the static stays unbuilt and the next call tries again.
    static const Кодовая_страница& одна() {
        static const Кодовая_страница к;
        return к;
    }

    char байт(char16_t с) const {
        if (с < 0x80) return static_cast<char>(с);
        // Must come before the search: undefined bytes hold U+FFFD in the table, and the search
        // would return one of them.
        if (с == u'\uFFFD') return '?';
        for (int б = 0x80; б < 256; ++б) {
            if (символ[б] == с) return static_cast<char>(б);
        }
        return '?';
    }
};

// A log holds little but the seven day names: a day read as one of them shares
// that name's text instead of building a copy of its own for every record.
QString день_из(std::span<const std::uint8_t> байты) {
    static const std::array<QByteArray, 7> имена = [] {
        std::array<QByteArray, 7> и;
        for (std::size_t i = 0; i < и.size(); ++i) и[i] = в_cp1251(дни::названия()[i]);
        return и;
    }();
    for (std::size_t i = 0; i < имена.size(); ++i) {
        // The sizes are compared first, so memcmp stays within both texts.
        if (static_cast<std::size_t>(имена[i].size()) == байты.size() &&
            std::memcmp(имена[i].constData(), байты.data(), байты.size()) == 0) {
            return дни::названия()[i];
        }
    }
    return из_cp1251(байты);
}

}  // namespace

QByteArray в_cp1251(const QString& текст) {
    const auto& к = Кодовая_страница::одна();
    QByteArray выход;
    выход.reserve(текст.size());
    for (qsizetype i = 0; i < текст.size(); ++i) {
        const QChar с = текст[i];
        // A surrogate pair is one character and gives one '?', so its second half is skipped here;
        // a lone surrogate also gives one.
        if (с.isHighSurrogate() && i + 1 < текст.size() && текст[i + 1].isLowSurrogate()) ++i;
        выход.append(с.isSurrogate() ? '?' : к.байт(с.unicode()));
    }
    return выход;
}

// Each byte gives exactly one character. An undefined byte does not survive a round trip: it
// becomes U+FFFD, which is encoded as '?'.
QString из_cp1251(std::span<const std::uint8_t> байты) {
    const auto& к = Кодовая_страница::одна();
    QString выход(static_cast<qsizetype>(байты.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < байты.size(); ++i) {
        выход[static_cast<qsizetype>(i)] = QChar(к.символ[байты[i]]);
    }
    return выход;
}

std::array<std::uint8_t, длина_деньги> закодировать(const Тип_деньги& з) {
    std::array<std::uint8_t, длина_деньги> слот{};
    Писатель п(слот);
    п.f32(з.Остаток);
    п.i16(з.Число_сеансов);
    return слот;
}

std::array<std::uint8_t, длина_тариф> закодировать(const Тип_тариф& з) {
    std::array<std::uint8_t, длина_тариф> слот{};
    Писатель п(слот);
    п.f32(з.Начало);
    п.f32(з.Конец);
    п.f32(з.Ставка);
    return слот;
}

std::array<std::uint8_t, длина_сеанс> закодировать(const Тип_сеанс& з) {
    const QByteArray день = в_cp1251(з.День);
    // The limit counts encoded bytes and is tested before anything is written, since the writer
    // relies on the fields fitting.
    if (день.size() > наибольший_день) throw Сбой(сбой::Неверная_длина_записи);
    std::array<std::uint8_t, длина_сеанс> слот{};
    Писатель п(слот);
    // An empty day also gets the text tag, with length 0, so a record read under the empty tag is
    // written back with its numbers at offset 4 instead of 2.
    п.u16(метка_текст);
    п.u16(static_cast<std::uint16_t>(день.size()));
    п.текст(день);
    // With a day of 11 bytes the numbers take offsets 15 to 54, and the last byte of the slot
    // stays zero.
    п.f32(з.Начало_час);
    п.f32(з.Начало_мин);
    п.f32(з.Конец_час);
    п.f32(з.Конец_мин);
    п.f64(з.Часов);
    п.f64(з.Тариф_ср);
    п.f32(з.Потрачено);
    п.f32(з.Остаток);
    return слот;
}

Тип_деньги раскодировать_деньги(std::span<const std::uint8_t> слот) {
    // Bytes past the record's length are ignored; an empty slot gives a balance and a count of 0.
    слот = слот.first(std::min<std::size_t>(слот.size(), длина_деньги));
    const Читатель ч(слот);
    return {ч.f32(0), ч.i16(4)};
}

Тип_тариф раскодировать_тариф(std::span<const std::uint8_t> слот) {
    слот = слот.first(std::min<std::size_t>(слот.size(), длина_тариф));
    const Читатель ч(слот);
    return {ч.f32(0), ч.f32(4), ч.f32(8)};
}

Тип_сеанс раскодировать_сеанс(std::span<const std::uint8_t> данные) {
    // The day text is taken as a run of bytes, so a short slot is padded with
    // zeros first: a partly present slot must not reach past what it was given.
    std::array<std::uint8_t, длина_сеанс> полный{};
    std::copy_n(данные.begin(), std::min<std::size_t>(данные.size(), длина_сеанс), полный.begin());
    const std::span<const std::uint8_t> слот(полный);
    const Читатель ч(слот);
    Тип_сеанс з;
    const std::uint16_t метка = ч.u16(0);
    std::size_t начало;  // offset of Начало_час
    if (метка == метка_пусто) {
        начало = 2;
    } else if (метка == метка_текст) {
        const std::size_t b = ч.u16(2);
        // The stored length is believed even when the text is too long to take. With b = 20 the
        // day stays empty and the numbers start at 24: both doubles still fit (40 to 55), while
        // the last two singles, at 56 and 60, read as zero.
        начало = 4 + b;
        if (b <= static_cast<std::size_t>(наибольший_день)) {
            з.День = день_из(слот.subspan(4, b));
        }
    } else {
        return з;  // an unknown tag: an empty day and zeros
    }
    // A number that does not lie wholly inside the slot reads as zero.
    const auto f32 = [&](std::size_t с) { return с + 4 <= длина_сеанс ? ч.f32(с) : 0.0f; };
    // Without this test the reader would fill the missing bytes with zeros and make a false number
    // out of the part that is there.
    const auto f64 = [&](std::size_t с) { return с + 8 <= длина_сеанс ? ч.f64(с) : 0.0; };
    з.Начало_час = f32(начало);
    з.Начало_мин = f32(начало + 4);
    з.Конец_час = f32(начало + 8);
    з.Конец_мин = f32(начало + 12);
    з.Часов = f64(начало + 16);
    з.Тариф_ср = f64(начало + 24);
    з.Потрачено = f32(начало + 32);
    з.Остаток = f32(начало + 36);
    return з;
}

}  // namespace хранилище
