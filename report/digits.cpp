#include "report/digits.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace отчет {

namespace {

// Magnitudes whose short decimals are found by scaling: below 10^9, six places
// scale to less than 10^15, an integer a double holds exactly.
constexpr double наименьшее_быстрое = 1e-5;
constexpr double наибольшее_быстрое = 1e9;
constexpr double степени_десяти[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
constexpr std::uint64_t целые_степени_десяти[] = {1ull,
                                                  10ull,
                                                  100ull,
                                                  1000ull,
                                                  10000ull,
                                                  100000ull,
                                                  1000000ull,
                                                  10000000ull,
                                                  100000000ull,
                                                  1000000000ull,
                                                  10000000000ull,
                                                  100000000000ull,
                                                  1000000000000ull,
                                                  10000000000000ull,
                                                  100000000000000ull,
                                                  1000000000000000ull};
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

}  // namespace отчет
