#pragma once
// The decimal digits correctly rounded formatting gives ("%.*e" through
// std::to_chars), trailing zeros dropped: what the program's own, faster digits
// are checked against by the tests and the number fuzzer.

#include <charconv>
#include <cmath>
#include <string>

#include "common/numbers.h"

namespace тест {

inline числа::Десятичное точные_цифры(double значение, int значащих) {
    if (значение == 0) return {};
    char буфер[64];
    const char* конец = std::to_chars(буфер, буфер + sizeof буфер, std::fabs(значение),
                                      std::chars_format::scientific, значащих - 1)
                            .ptr;
    числа::Десятичное д;
    д.отрицательное = значение < 0;
    д.цифры.clear();
    const char* п = буфер;
    for (; *п != 'e'; ++п) {
        if (*п != '.') д.цифры += *п;
    }
    while (д.цифры.size() > 1 && д.цифры.back() == '0') д.цифры.pop_back();
    ++п;
    if (*п == '+') ++п;
    std::from_chars(п, конец, д.порядок);
    return д;
}

inline std::string как_строка(const числа::Десятичное& д) {
    return (д.отрицательное ? "-" : "") + д.цифры + " " + std::to_string(д.порядок);
}

}  // namespace тест
