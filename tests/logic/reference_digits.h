#pragma once
// The decimal digits correctly rounded formatting gives ("%.*e" through
// std::to_chars), trailing zeros dropped: what the report's own, faster digits
// are checked against by the tests and the fuzz targets. Both written as
// "-digits order", the order being that of the first digit ("-175 1" for -17.5).

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "report/digits.h"

namespace тест {

inline std::string точные_цифры(double значение, int значащих) {
    if (значение == 0) return "0 0";
    char буфер[64];
    const char* конец = std::to_chars(буфер, буфер + sizeof буфер, std::fabs(значение),
                                      std::chars_format::scientific, значащих - 1)
                            .ptr;
    std::string цифры;
    const char* п = буфер;
    for (; *п != 'e'; ++п) {
        if (*п != '.') цифры += *п;
    }
    while (цифры.size() > 1 && цифры.back() == '0') цифры.pop_back();
    ++п;
    if (*п == '+') ++п;
    int порядок = 0;
    std::from_chars(п, конец, порядок);
    return (значение < 0 ? "-" : "") + цифры + " " + std::to_string(порядок);
}

inline std::string как_строка(const отчет::Короткое& к) {
    if (к.целое == 0) return "0 0";
    std::string цифры = std::to_string(к.целое);
    while (цифры.size() > 1 && цифры.back() == '0') цифры.pop_back();
    return (к.отрицательное ? "-" : "") + цифры + " " + std::to_string(к.цифр - 1 - к.знаков);
}

// The report's quick digits where it takes the quick way; empty where it does not.
inline std::string быстрые_цифры(double значение, int значащих) {
    отчет::Короткое к;
    return отчет::короткое_десятичное(значение, значащих, к) ? как_строка(к) : std::string();
}

}  // namespace тест
