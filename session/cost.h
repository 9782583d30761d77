#pragma once
// The cost of a session: its hours in each of the day's ten tariff intervals,
// the total hours, the weighted average rate and the money charged. Each interval
// is weighed on its own, so overlapping intervals both count the hours they
// share, and hours outside every interval count in the total but cost nothing.

#include <array>

#include "session/entry.h"
#include "store/records.h"

namespace сеанс {

using Интервалы = std::array<Тип_тариф, 10>;

struct Разбивка {
    std::array<float, 10> время{};  // hours in interval k (slot k - 1), rounded to hundredths
    double сумма_денег = 0;         // rounded hours times rate, summed
    double время_сеанса = 0;        // total hours, rounded
    double средний_тариф = 0;       // roubles per hour, rounded
    float деньги_сеанса = 0;        // average rate times total hours, rounded
};

// Hours of an accepted session that fall into one interval, rounded to
// hundredths; 0 when the session misses it. Only hours are compared with the
// interval's ends; minutes enter the hours and the test of an end on the hour.
float часов_в_интервале(const Ввод_сеанса& ввод, const Тип_тариф& интервал);

// The whole calculation for an accepted session. Fails with 11 when the total
// rounds to 0.00 hours, with 6 when a value leaves the single range or is no
// number (a NaN rate in the day's intervals).
Разбивка разбить_сеанс(const Ввод_сеанса& ввод, const Интервалы& интервалы);

}  // namespace сеанс
