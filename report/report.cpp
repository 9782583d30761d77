#include "report/report.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "report/digits.h"

namespace отчет {

namespace {

// A double from here on rounds to infinity as a single.
constexpr double граница_single = 0x1.ffffffp127;

// Rounding a double to a single, with the values beyond the single range going to
// infinity instead of being left to the conversion.
float до_single(double значение) {
    if (std::isfinite(значение) && std::fabs(значение) >= граница_single) {
        return static_cast<float>(std::copysign(HUGE_VAL, значение));
    }
    return static_cast<float>(значение);
}

// The measured length of a decimal of a few places: a sign position, the digits,
// and the separator where a fraction remains; below 1 no zero stands before the
// point (" .05").
int мера_короткого(const Короткое& к) {
    if (к.знаков == 0) return 1 + к.цифр;
    return к.цифр > к.знаков ? 2 + к.цифр : 2 + к.знаков;
}

constexpr std::uint64_t степени_десяти[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Writes the lines straight into the report's one buffer, which it grows only
// when a line might not fit into what is left.
class Построитель {
  public:
    Построитель(QString& текст, qsizetype место)
        : текст_(текст), разделитель_(числа::локаль().decimalPoint()) {
        текст_.resize(место);
        п_ = текст_.data();
    }

    // Cuts the buffer down to what was written.
    void закончить() { текст_.truncate(п_ - текст_.constData()); }

    // With `начала`, where each column's piece starts in the line goes there.
    void строка(int номер, const Тип_сеанс& с, std::array<int, столбцов>* начала = nullptr) {
        // A shown number takes at most 14 characters and the separator, its blanks
        // at most 12; the rest of the line besides the day name stays below 64.
        // A remembered number is copied whole, so room for one more behind the line.
        обеспечить(64 + с.День.size() + 10 * (26 + разделитель_.size()) + наибольший_показ);
        const QChar* начало = п_;
        const auto отметить = [&](int столбец) {
            if (начала) (*начала)[столбец] = static_cast<int>(п_ - начало);
        };
        пробелы(ширина_номера, число_номера(номер));
        отметить(1);
        написать(с.День);
        пробелы(ширина_дня, static_cast<int>(с.День.size()));
        отметить(2);
        пробелы(ширина_часа, число(с.Начало_час));
        разделитель_времени_();
        пробелы(ширина_минуты, число(с.Начало_мин));
        отметить(3);
        пробелы(ширина_часа, число(с.Конец_час));
        разделитель_времени_();
        пробелы(ширина_минуты, число(с.Конец_мин));
        отметить(4);
        пробелы(ширина_времени, число(с.Часов));
        отметить(5);
        пробелы(ширина_тарифа, число(с.Тариф_ср));
        отметить(6);
        пробелы(ширина_расхода, число(с.Потрачено));
        отметить(7);
        // The balance changes with every session: nothing to remember.
        число_заново(с.Остаток);
        *п_++ = QChar(конец_строки);
    }

  private:
    void обеспечить(qsizetype нужно) {
        const qsizetype написано = п_ - текст_.constData();
        if (текст_.size() - написано >= нужно) return;
        текст_.resize(std::max(текст_.size() * 3 / 2, написано + нужно));
        п_ = текст_.data() + написано;
    }

    void разделитель_времени_() {
        static_assert(std::size(разделитель_времени) == 4);
        п_[0] = QChar(разделитель_времени[0]);
        п_[1] = QChar(разделитель_времени[1]);
        п_[2] = QChar(разделитель_времени[2]);
        п_ += 3;
    }

    // The decimal separator, mostly one character.
    void разделитель() {
        if (один_разделитель_) {
            *п_++ = разделитель_.front();
        } else {
            написать(разделитель_);
        }
    }

    void написать(QStringView т) {
        std::copy(т.begin(), т.end(), п_);
        п_ += т.size();
    }

    // A column is at most 15 wide: a fixed run of blanks copied, the pointer
    // moved by as many as are due.
    void пробелы(int ширина, int мера) {
        if (мера >= ширина) return;
        static constexpr std::array<char16_t, 16> пусто = {u' ', u' ', u' ', u' ', u' ', u' ',
                                                           u' ', u' ', u' ', u' ', u' ', u' ',
                                                           u' ', u' ', u' ', u' '};
        static_assert(ширина_дня < static_cast<int>(пусто.size()));
        std::memcpy(static_cast<void*>(п_), пусто.data(), sizeof пусто);
        п_ += ширина - мера;
    }

    int число_номера(int номер) {
        char цифры[16];
        const char* конец = std::to_chars(цифры, цифры + sizeof цифры, номер).ptr;
        for (const char* з = цифры; з != конец; ++з) *п_++ = QLatin1Char(*з);
        return 1 + static_cast<int>(конец - цифры);
    }

    // The measured form of a number from its shown form: a sign position for the
    // sign, the separator as one point, and no zero before the point below 1
    // (".5"). "NaN" and "Infinity" measure as the words they are.
    int мера_текста(QStringView т) const {
        if (т.startsWith(u'-')) т = т.sliced(1);
        int мера = 1 + static_cast<int>(т.size());
        const qsizetype где = т.indexOf(разделитель_);
        if (где >= 0) {
            мера -= static_cast<int>(разделитель_.size()) - 1;
            if (где == 1 && т.front() == u'0') --мера;
        }
        return мера;
    }

    // The usual number, a decimal of a few places, straight from its digits.
    int написать_короткое(const Короткое& к) {
        if (к.отрицательное) *п_++ = QLatin1Char('-');
        const int целых = к.цифр - к.знаков;
        if (целых <= 0) {
            *п_++ = QLatin1Char('0');
            разделитель();
            п_ = std::fill_n(п_, -целых, QChar(u'0'));
            цифры_справа(к.целое, к.цифр);
        } else if (к.знаков == 0) {
            цифры_справа(к.целое, к.цифр);
        } else {
            const std::uint64_t делитель = степени_десяти[static_cast<std::size_t>(к.знаков)];
            цифры_справа(к.целое / делитель, целых);
            разделитель();
            цифры_справа(к.целое % делитель, к.знаков);
        }
        return мера_короткого(к);
    }

    // Exactly `сколько` digits of `ц`, zeros in front where it has fewer.
    void цифры_справа(std::uint64_t ц, int сколько) {
        for (int i = сколько - 1; i >= 0; --i) {
            п_[i] = QChar(static_cast<char16_t>(u'0' + ц % 10));
            ц /= 10;
        }
        п_ += сколько;
    }

    // Hours, minutes and rates come back line after line: a single's shown form
    // and measured length are remembered by its bits, a double's measured length
    // too.
    static constexpr int разрядов_памяти = 11;
    static constexpr int наибольший_показ = 24;
    struct Показанное {
        std::uint32_t биты = 0;
        std::uint8_t длина = 0;
        std::int8_t мера = -1;  // -1: nothing remembered
        std::array<QChar, наибольший_показ> знаки{};
    };
    struct Измеренное {
        std::uint64_t биты = 0;
        std::int8_t мера = -1;
    };
    static std::size_t место_в_памяти(std::uint64_t биты) {
        return static_cast<std::size_t>((биты * 0x9E3779B97F4A7C15ull) >> (64 - разрядов_памяти));
    }

    int число(float значение) {
        const auto биты = std::bit_cast<std::uint32_t>(значение);
        Показанное& п = показанные_[место_в_памяти(биты)];
        if (п.мера >= 0 && п.биты == биты) {
            // All the room copied at once: a fixed length needs no call.
            std::memcpy(static_cast<void*>(п_), п.знаки.data(), sizeof п.знаки);
            п_ += п.длина;
            return п.мера;
        }
        QChar* начало = п_;
        const int мера = число_заново(значение);
        const auto длина = п_ - начало;
        if (длина <= наибольший_показ && мера <= 127) {
            п.биты = биты;
            п.длина = static_cast<std::uint8_t>(длина);
            п.мера = static_cast<std::int8_t>(мера);
            std::memcpy(static_cast<void*>(п.знаки.data()), начало, sizeof п.знаки);
        }
        return мера;
    }

    // A single: both forms from the same seven digits.
    int число_заново(float значение) {
        if (значение == 0) {
            *п_++ = QLatin1Char('0');
            return 2;
        }
        Короткое к;
        if (короткое_десятичное(значение, 7, к)) return написать_короткое(к);
        return написать_текст(значение);
    }

    // Any other number is rare: its text as the windows show it. Kept out of the
    // way of the usual numbers, which need no string.
    [[gnu::noinline]] int написать_текст(float значение) {
        const QString т = числа::текст(значение);
        написать(т);
        return мера_текста(т);
    }

    // A double (hours, rate): shown as the single it rounds to, measured at the
    // fifteen digits it is stored with.
    int число(double значение) {
        число(до_single(значение));
        const auto биты = std::bit_cast<std::uint64_t>(значение);
        Измеренное& и = измеренные_[место_в_памяти(биты)];
        if (и.мера >= 0 && и.биты == биты) return и.мера;
        const int мера = мера_double(значение);
        if (мера <= 127) и = {биты, static_cast<std::int8_t>(мера)};
        return мера;
    }

    int мера_double(double значение) const {
        Короткое к;
        if (короткое_десятичное(значение, 15, к)) return мера_короткого(к);
        return мера_текста_double(значение);
    }

    [[gnu::noinline]] int мера_текста_double(double значение) const {
        return мера_текста(числа::текст(значение));
    }

    QString& текст_;
    const QString разделитель_;
    const bool один_разделитель_ = разделитель_.size() == 1;
    QChar* п_ = nullptr;
    std::vector<Показанное> показанные_ = std::vector<Показанное>(1u << разрядов_памяти);
    std::vector<Измеренное> измеренные_ = std::vector<Измеренное>(1u << разрядов_памяти);
};

}  // namespace

QString текст_отчета(int число_сеансов, std::span<const Тип_сеанс> сеансы) {
    QString текст;
    if (число_сеансов <= 0) return текст;
    // A line of usual values takes 81 characters and its end; room for a few more.
    Построитель п(текст, static_cast<qsizetype>(число_сеансов) * 96);
    static const Тип_сеанс пустой{};
    for (long long n = 1; n <= число_сеансов; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        п.строка(static_cast<int>(n), i < сеансы.size() ? сеансы[i] : пустой);
    }
    п.закончить();
    return текст;
}

std::array<int, столбцов> начала_столбцов(int номер, const Тип_сеанс& сеанс) {
    QString текст;
    Построитель п(текст, 96);
    std::array<int, столбцов> начала{};
    п.строка(номер, сеанс, &начала);
    return начала;
}

std::array<Столбец, столбцов> столбцы() {
    // A usual value measures its digits and a sign position, so with its blanks it
    // takes its width less one; the day name has no sign position.
    const int время = (ширина_часа - 1) + static_cast<int>(std::size(разделитель_времени) - 1) +
                      (ширина_минуты - 1);
    const std::array<int, столбцов - 1> ширины = {
        ширина_номера - 1, ширина_дня,         время, время, ширина_времени - 1,
        ширина_тарифа - 1, ширина_расхода - 1,
    };
    std::array<Столбец, столбцов> с{};
    int начало = 0;
    for (int i = 0; i < столбцов - 1; ++i) {
        с[i] = {начало, ширины[i]};
        начало += ширины[i];
    }
    с[столбцов - 1] = {начало, 0};
    return с;
}

}  // namespace отчет
