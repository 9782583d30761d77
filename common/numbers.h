#pragma once
// Numbers as the user reads and types them, and the two-decimal rounding of money
// and hours. Everything here works on the decimal value a number stands for at the
// precision of its type: 7 significant digits for a single, 15 for a double.

#include <QLocale>
#include <QString>

namespace числа {

// The user's regional number format (QLocale's default, which is the system's
// unless a test pins another), without digit grouping in either direction.
QLocale локаль();

// Shortest text of the value at its type's precision in the user's format:
// 2.5 is "2,5" under Russian settings, 20 is "20", -110 is "-110", 0.75 is "0,75".
QString текст(float значение);
QString текст(double значение);

// The decimal a single stands for, as the double nearest to it: 100.1f, which is
// 100.0999985 in binary, gives 100.1. Figures worked out from stored singles start
// from these, so that a quotient that comes out whole in decimals stays whole.
double десятичное(float значение);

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

// The sum of two singles on the decimal values they stand for, cut down to whole
// hundredths toward minus infinity as a balance is: 97.69 and 2.31 make 100,
// 0.005 and 0.005 make 0.01. Fails with 6 when the sum leaves the single range
// or either value is no finite number.
float сумма_до_сотых(float а, float б);

// How many hundredths of `делитель` go into `делимое`, as whole hundredths: the
// single taken as the decimal it is shown as (37,555, not 37,56), the divisor as
// its two-decimal value, the quotient cut, never rounded up, so that it never
// claims more than the dividend pays for: 37,555 at 0,07 is 536,5. For a dividend
// above zero and a divisor of at least 0,01; otherwise 0.
double частное_до_сотых(float делимое, double делитель);

}  // namespace числа
