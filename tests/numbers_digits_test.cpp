// The decimal digits of a number: the quick way taken for decimals of a few
// places must give exactly what correctly rounded formatting gives, at seven
// digits for a single and fifteen for a double, also for the neighbours of such
// decimals and where singles lie further apart than units of the seventh digit.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "common/numbers.h"
#include "tests/reference_digits.h"

namespace {

std::string эталон(double значение, int значащих) {
    return тест::как_строка(тест::точные_цифры(значение, значащих));
}

std::string разложено(double значение, int значащих) {
    return тест::как_строка(числа::разложить(значение, значащих));
}

void сверить_single(float f) {
    ASSERT_EQ(разложено(f, 7), эталон(f, 7)) << std::hexfloat << f;
}

TEST(Цифры, single_как_при_точном_округлении) {
    // Money and hours: the singles nearest to k/100 and their neighbours.
    for (std::int64_t k = 0; k < 2'000'000; k += 13) {
        for (const double масштаб : {100.0, 1.0, 1e4}) {
            const float f = static_cast<float>(static_cast<double>(k) / масштаб);
            сверить_single(f);
            сверить_single(std::nextafter(f, 1e30f));
            сверить_single(-std::nextafter(f, 0.0f));
        }
    }
    // Just above 2^-10 singles lie 1.16e-10 apart, units of the seventh digit 1e-10.
    for (float f = 0x1p-10f; f < 1.0e-3f; f = std::nextafter(f, 1.0f)) сверить_single(f);
    // Up to 10^7 from 2^23 they are whole numbers, one unit apart.
    for (float f = 0x1p23f; f < 0x1p23f + 100000; f = std::nextafter(f, 1e30f)) сверить_single(f);
    std::mt19937 случай(7);
    for (int i = 0; i < 300000; ++i) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(случай()));
        if (std::isfinite(f)) сверить_single(f);
    }
}

TEST(Цифры, double_как_при_точном_округлении) {
    std::mt19937_64 случай(15);
    for (int i = 0; i < 300000; ++i) {
        const double d = static_cast<double>(случай() % 100'000'000'000ull) /
                         std::pow(10.0, static_cast<int>(случай() % 12));
        for (const double v : {d, -d, std::nextafter(d, 1e300), std::nextafter(d, 0.0)}) {
            ASSERT_EQ(разложено(v, 15), эталон(v, 15)) << std::hexfloat << v;
        }
        const double любое = std::bit_cast<double>(случай());
        if (std::isfinite(любое)) {
            ASSERT_EQ(разложено(любое, 15), эталон(любое, 15));
        }
    }
}

}  // namespace
