#pragma once
// A session as the user entered it, and the test that decides whether it can be
// accounted: a known day, and a start strictly before the end within one day.

#include <QString>

namespace сеанс {

struct Ввод_сеанса {
    QString день;
    float час_начала = 0;
    float мин_начала = 0;
    float час_конца = 0;
    float мин_конца = 0;
};

// True when the day is one of the seven names (exactly, case and blanks
// included), both minutes lie in [0, 60), the start hour in [0, 24), the end hour
// in [0, 24] with 24 only as 24:00, and the start comes before the end. Values are
// compared exactly, with no tolerance, fractions included.
bool ввод_верен(const Ввод_сеанса& ввод);

}  // namespace сеанс
