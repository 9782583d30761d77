#pragma once
// The report's quick way to the digits of its usual numbers. Private to the
// report: nothing outside report/ uses it but the tests and the fuzz targets that
// check it against correctly rounded formatting.

#include <cstdint>

namespace отчет {

// A value that is the number of its type nearest to a decimal of at most six
// places, at a magnitude from 10^-5 to below 10^9: that decimal as a whole number
// of units of its last place (17.5 is 175 with 1 place, 20 is 20 with none),
// which is what rounding the value to `значащих` significant digits (7 for a
// single, 15 for a double) gives, trailing zeros dropped.
struct Короткое {
    std::uint64_t целое = 0;
    int знаков = 0;
    int цифр = 1;  // digits of `целое`
    bool отрицательное = false;
};

// False for any other value (and for `значащих` other than 7 or 15); the report
// then writes the number's general text.
bool короткое_десятичное(double значение, int значащих, Короткое& к);

}  // namespace отчет
