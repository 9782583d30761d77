// The decimal digits of the report's numbers: the quick way the report takes for
// decimals of a few places must give exactly what correctly rounded formatting
// gives, at seven digits for a single and fifteen for a double, also for the
// neighbours of such decimals and where singles lie further apart than units of
// the seventh digit; and it must be taken for the usual money and hours.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "reference_digits.h"

namespace {

// Whether the quick way was taken; where it was, its digits are the exact ones.
bool сверить(double значение, int значащих) {
    const std::string быстрые = тест::быстрые_цифры(значение, значащих);
    if (быстрые.empty()) return false;
    EXPECT_EQ(быстрые, тест::точные_цифры(значение, значащих)) << std::hexfloat << значение;
    return true;
}

void сверить_single(float f) {
    сверить(f, 7);
    if (::testing::Test::HasFailure()) FAIL() << std::hexfloat << f;
}

TEST(Цифры, single_как_при_точном_округлении) {
    // Money and hours: the singles nearest to k/100 and their neighbours. From 1
    // rouble up to 20000 each of them takes the quick way.
    for (std::int64_t k = 0; k < 2'000'000; k += 13) {
        for (const double масштаб : {100.0, 1.0, 1e4}) {
            const float f = static_cast<float>(static_cast<double>(k) / масштаб);
            if (масштаб == 100.0 && k >= 100) {
                EXPECT_TRUE(сверить(f, 7)) << std::hexfloat << f;
                EXPECT_TRUE(сверить(-f, 7)) << std::hexfloat << f;
            }
            сверить_single(f);
            сверить_single(std::nextafter(f, 1e30f));
            сверить_single(-std::nextafter(f, 0.0f));
            ASSERT_FALSE(::testing::Test::HasFailure());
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
    // Hours and rates as the calculation stores them: decimals of two places.
    for (std::int64_t k = 1; k < 10'000'000; k += 7) {
        ASSERT_TRUE(сверить(static_cast<double>(k) / 100, 15)) << k;
    }
    std::mt19937_64 случай(15);
    for (int i = 0; i < 300000; ++i) {
        const double d = static_cast<double>(случай() % 100'000'000'000ull) /
                         std::pow(10.0, static_cast<int>(случай() % 12));
        for (const double v : {d, -d, std::nextafter(d, 1e300), std::nextafter(d, 0.0)}) {
            сверить(v, 15);
        }
        const double любое = std::bit_cast<double>(случай());
        if (std::isfinite(любое)) сверить(любое, 15);
        ASSERT_FALSE(::testing::Test::HasFailure()) << std::hexfloat << d;
    }
}

}  // namespace
