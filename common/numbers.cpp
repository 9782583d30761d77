#include "common/numbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <system_error>

#include "common/failure.h"

namespace числа {

namespace {

// Above this magnitude a double no longer rounds to a finite single.
constexpr double граница_single = 0x1.ffffffp127;

// Positional notation covers magnitudes from 1e-5 up to below 1e15.
constexpr int наименьший_порядок = наименьший_позиционный_порядок;
constexpr int наибольший_порядок = наибольший_позиционный_порядок;

std::string текст_десятичного(const Десятичное& д) {
    std::string с = д.отрицательное ? "-0." : "0.";
    с += д.цифры;
    с += 'e';
    с += std::to_string(д.порядок + 1);
    return с;
}

// The digits go through to_chars and from_chars, never printf or strtod: the
// application runs under the user's C locale (Qt sets it at start), whose decimal
// separator would be a comma under Russian settings.
template <typename Т>
Т прочитать(const Десятичное& д) {
    const std::string с = текст_десятичного(д);
    Т значение{};
    const auto [конец, ошибка] = std::from_chars(с.data(), с.data() + с.size(), значение);
    (void)конец;
    if (ошибка == std::errc::result_out_of_range) {
        // Only a value too large for the type gets here; a tiny one reads as zero.
        if (д.порядок > 0) throw Сбой(сбой::Переполнение);
        return Т{};
    }
    if (ошибка != std::errc{} || std::isinf(значение)) throw Сбой(сбой::Переполнение);
    return значение;
}

void убрать_нули(Десятичное& д) {
    while (д.цифры.size() > 1 && д.цифры.back() == '0') д.цифры.pop_back();
    if (д.цифры == "0") д = Десятичное{};
}

// Adds one unit in the last kept digit (the magnitude grows).
void прибавить_единицу(Десятичное& д) {
    int i = static_cast<int>(д.цифры.size()) - 1;
    while (i >= 0 && д.цифры[i] == '9') {
        д.цифры[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++д.цифры[i];
    } else {
        д.цифры.insert(д.цифры.begin(), '1');
        ++д.порядок;
    }
}

enum class Как { Округлить, Вниз };

// Keeps the digits down to the hundredths.
Десятичное до_сотых(Десятичное д, Как как) {
    const int оставить = д.порядок + 3;  // digits before the point, plus two
    if (оставить >= static_cast<int>(д.цифры.size())) return д;
    bool вверх = false;
    if (как == Как::Округлить) {
        // Halves away from zero: the first dropped digit decides.
        вверх = оставить >= 0 && д.цифры[оставить] >= '5';
    } else {
        // Toward minus infinity: only a negative value with dropped digits moves.
        вверх = д.отрицательное;
    }
    if (оставить <= 0) {
        // Nothing is left above the hundredths.
        if (!вверх) return Десятичное{};
        return Десятичное{д.отрицательное, "1", -2};
    }
    д.цифры.resize(оставить);
    if (вверх) прибавить_единицу(д);
    убрать_нули(д);
    return д;
}

// Magnitudes whose short decimals are found by scaling: below 10^9, six places
// scale to less than 10^15, an integer a double holds exactly.
constexpr double наименьшее_быстрое = 1e-5;
constexpr double наибольшее_быстрое = 1e9;
constexpr double степени_десяти[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
constexpr std::uint64_t целые_степени_десяти[] = {
    1ull,           10ull,           100ull,           1000ull,
    10000ull,       100000ull,       1000000ull,       10000000ull,
    100000000ull,   1000000000ull,   10000000000ull,   100000000000ull,
    1000000000000ull, 10000000000000ull, 100000000000000ull, 1000000000000000ull};
// From here on a single's seven digits leave fewer than that many places.
constexpr double наибольшее_с_местами[] = {0, 1e6, 1e5, 1e4, 1e3, 1e2, 1e1};
// A unit of the seventh significant digit for the leading digit at 10^-5 to 10^8.
constexpr double единица_седьмой_цифры[] = {1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5,
                                            1e-4,  1e-3,  1e-2, 1e-1, 1,    1e1,  1e2};

}  // namespace

// Hours, minutes, rates and money are decimals of a few places. When the value
// is the number nearest to such a decimal d (the single nearest, for seven
// digits), d is what rounding to the type's digits gives, since it lies closer
// to the value than half a unit of the last digit. Found with a few
// multiplications instead of general formatting.
bool короткое_десятичное(double значение, int значащих, Короткое& к) {
    const double а = std::fabs(значение);
    if (!(а >= наименьшее_быстрое && а < наибольшее_быстрое)) return false;
    const bool single = значащих == 7;
    if (single) {
        if (static_cast<double>(static_cast<float>(а)) != а) return false;
    } else if (значащих != 15) {
        return false;
    }
    // Two places first: they cover whole numbers and money. Whatever number of
    // places finds d, d is the same decimal, as no other lies that close.
    for (const int знаков : {2, 1, 0, 3, 4, 5, 6}) {
        // Seven digits leave a single of 10^5 or more fewer than two places.
        if (single && знаков > 0 && а >= наибольшее_с_местами[знаков]) continue;
        const double сдвинутое = а * степени_десяти[знаков];
        // Below 10^15, so the nearest whole number is a cast away.
        const double целое = static_cast<double>(static_cast<std::int64_t>(сдвинутое + 0.5));
        // Far from a whole number: not this many places (a division saved).
        if (std::fabs(сдвинутое - целое) > 1e-6 * (целое + 1)) continue;
        const double назад = целое / степени_десяти[знаков];
        if (single ? static_cast<float>(назад) != static_cast<float>(а) : назад != а) continue;
        auto ц = static_cast<std::uint64_t>(целое);
        int места = знаков;
        while (места > 0 && ц % 10 == 0) {
            ц /= 10;
            --места;
        }
        std::uint64_t значащие = ц;
        int нулей = 0;
        while (значащие % 10 == 0 && значащие != 0) {
            значащие /= 10;
            ++нулей;
        }
        // Digits from the bit length (1233 / 4096 is just above log10 2).
        const int оценка = (std::bit_width(значащие) * 1233) >> 12;
        const int n = оценка + (значащие >= целые_степени_десяти[оценка] ? 1 : 0);
        if (n > значащих) continue;
        // Where singles lie further apart than units of the seventh digit (just
        // above 2^-10, for one), the single nearest to d may round to another
        // seven digits: then d must be within half a unit of the value itself.
        const int порядок = n + нулей - 1 - места;
        if (single && (порядок < -5 || порядок > 8 ||
                       std::fabs(а - назад) >= 0.49 * единица_седьмой_цифры[порядок + 5])) {
            continue;
        }
        к = {ц, места, n + нулей, значение < 0};
        return true;
    }
    return false;
}

namespace {

// The fast way to the digits, when it applies.
bool разложить_коротко(double значение, int значащих, Десятичное& д) {
    Короткое к;
    if (!короткое_десятичное(значение, значащих, к)) return false;
    char буфер[24];
    char* конец = std::to_chars(буфер, буфер + sizeof буфер, к.целое).ptr;
    const int всего = static_cast<int>(конец - буфер);
    while (конец - буфер > 1 && конец[-1] == '0') --конец;
    д.отрицательное = к.отрицательное;
    д.цифры = std::string(буфер, конец);
    д.порядок = всего - 1 - к.знаков;
    return true;
}

}  // namespace

QLocale локаль() {
    QLocale л;
    л.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return л;
}

Десятичное разложить(double значение, int значащих) {
    if (значение == 0 || !std::isfinite(значение)) return Десятичное{};
    Десятичное д;
    if (разложить_коротко(значение, значащих, д)) return д;
    // The same digits as printf's "%.*e" (correctly rounded), several times faster.
    char буфер[64];
    const auto [конец, ошибка] = std::to_chars(буфер, буфер + sizeof буфер - 1, значение,
                                               std::chars_format::scientific, значащих - 1);
    if (ошибка != std::errc{}) return Десятичное{};
    *конец = '\0';
    const char* п = буфер;
    if (*п == '-') {
        д.отрицательное = true;
        ++п;
    }
    д.цифры.clear();
    for (; *п != 'e'; ++п) {
        if (*п != '.') д.цифры += *п;
    }
    // The exponent carries its sign ("e+01", "e-05"); from_chars takes no '+'.
    ++п;
    if (*п == '+') ++п;
    std::from_chars(п, конец, д.порядок);
    убрать_нули(д);
    return д;
}

std::string без_знака(const Десятичное& д, const std::string& разделитель) {
    const std::string& ц = д.цифры;
    const int n = static_cast<int>(ц.size());
    std::string с;
    if (д.порядок < наименьший_порядок || д.порядок > наибольший_порядок) {
        с += ц[0];
        if (n > 1) с += разделитель + ц.substr(1);
        char порядок[16];
        std::snprintf(порядок, sizeof порядок, "E%+03d", д.порядок);
        return с + порядок;
    }
    if (д.порядок < 0) {
        return "0" + разделитель + std::string(-д.порядок - 1, '0') + ц;
    }
    const int целых = д.порядок + 1;
    if (n <= целых) return ц + std::string(целых - n, '0');
    return ц.substr(0, целых) + разделитель + ц.substr(целых);
}

namespace {

QString показать(double значение, int значащих) {
    if (std::isnan(значение)) return QStringLiteral("NaN");
    if (std::isinf(значение)) {
        return значение < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    }
    const Десятичное д = разложить(значение, значащих);
    const std::string разделитель = локаль().decimalPoint().toStdString();
    QString с = QString::fromStdString(без_знака(д, разделитель));
    return д.отрицательное ? QStringLiteral("-") + с : с;
}

}  // namespace

QString текст(float значение) { return показать(static_cast<double>(значение), 7); }
QString текст(double значение) { return показать(значение, 15); }

float в_single(const QString& текст) {
    const QString число = текст.trimmed();
    if (число.isEmpty()) throw Сбой(сбой::Несоответствие_типа);
    bool удалось = false;
    const double значение = локаль().toDouble(число, &удалось);
    if (!удалось) {
        if (std::isinf(значение)) throw Сбой(сбой::Переполнение);
        throw Сбой(сбой::Несоответствие_типа);
    }
    if (!std::isfinite(значение)) throw Сбой(сбой::Несоответствие_типа);
    if (std::fabs(значение) >= граница_single) throw Сбой(сбой::Переполнение);
    return static_cast<float>(значение);
}

float округлить2(float значение) {
    if (!std::isfinite(значение)) return значение;
    return прочитать<float>(до_сотых(разложить(значение), Как::Округлить));
}

double округлить2(double значение) {
    if (!std::isfinite(значение)) return значение;
    return прочитать<double>(до_сотых(разложить(значение), Как::Округлить));
}

float срезать_до_сотых(float значение) {
    if (!std::isfinite(значение)) return значение;
    return прочитать<float>(до_сотых(разложить(значение), Как::Вниз));
}

}  // namespace числа
