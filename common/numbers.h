#pragma once
// Numbers as the user reads and types them, and the two-decimal rounding of money
// and hours. Everything here works on the decimal value a number stands for at the
// precision of its type: 7 significant digits for a single, 15 for a double.

#include <QLocale>
#include <QString>
#include <cstdint>
#include <string>

namespace числа {

// The user's regional number format (QLocale's default, which is the system's
// unless a test pins another), without digit grouping in either direction.
QLocale локаль();

// A finite number as sign, significant digits and decimal exponent:
// value = ±0.d1d2d3… × 10^(порядок + 1), i.e. d1 stands at 10^порядок.
// The digits carry no trailing zeros; zero is {false, "0", 0}.
struct Десятичное {
    bool отрицательное = false;
    std::string цифры = "0";
    int порядок = 0;
};
Десятичное разложить(double значение, int значащих);
inline Десятичное разложить(float значение) { return разложить(static_cast<double>(значение), 7); }
inline Десятичное разложить(double значение) { return разложить(значение, 15); }

// A value that is the number of its type nearest to a decimal of at most six
// places, at a magnitude from 10^-5 to below 10^9: that decimal as a whole number
// of units of its last place (17.5 is 175 with 1 place, 20 is 20 with none),
// which is what `разложить` gives for the value at `значащих` digits (7 or 15).
// False for any other value; `разложить` then takes the general way.
struct Короткое {
    std::uint64_t целое = 0;
    int знаков = 0;
    int цифр = 1;  // digits of `целое`
    bool отрицательное = false;
};
bool короткое_десятичное(double значение, int значащих, Короткое& к);

// The digits of `д` written out with `разделитель` as the decimal separator and no
// sign: "17", "2.5", "0.75", or an exponent form "1.5E+20" where positional
// digits would run past 15 places before or 5 zeros after the separator.
std::string без_знака(const Десятичное& д, const std::string& разделитель);
// The orders of the leading digit that `без_знака` writes positionally.
inline constexpr int наименьший_позиционный_порядок = -5;
inline constexpr int наибольший_позиционный_порядок = 14;

// Shortest text of the value at its type's precision in the user's format:
// 2.5 is "2,5" under Russian settings, 20 is "20", -110 is "-110", 0.75 is "0,75".
QString текст(float значение);
QString текст(double значение);

// The text of a box as a single. Blanks around the number are allowed. Empty text
// or text that is no number in the user's format fails with 13; a number beyond
// the single range fails with 6.
float в_single(const QString& текст);

// Rounds to two decimals, halves away from zero, as a "######0.00" pattern
// formats the value and reads it back. Fails with 6 when the result leaves the type.
float округлить2(float значение);
double округлить2(double значение);

// Cuts a balance down to whole hundredths toward minus infinity, on the decimal
// value the single stands for: 10.29 stays 10.29, -0.005 becomes -0.01.
float срезать_до_сотых(float значение);

}  // namespace числа
