#pragma once
// Recording a session: the balance left on the card, the number the session
// gets in the log, and the log record itself.

#include <cstdint>

#include "session/entry.h"
#include "store/records.h"

namespace сеанс {

// The balance after a session: the difference of the two singles, cut down to
// whole hundredths toward minus infinity on the decimal value the single stands
// for (10.29 less 0.00 stays 10.29, 100.00 less 209.99 is -109.99). Fails with 6
// when the difference is no finite number: beyond the single range, or from a
// stored balance that is NaN or infinite.
float остаток_после(float остаток, float деньги_сеанса);

// The number of the next session. The counter is a 16-bit signed integer, so a
// log of 32767 sessions is full: that fails with 6.
std::int16_t следующий_номер(std::int16_t число_сеансов);

// The log record: the times as entered, the results rounded to hundredths.
Тип_сеанс запись_сеанса(const Ввод_сеанса& ввод, double время_сеанса, double средний_тариф,
                        float деньги_сеанса, float остаток);

// Whether Money.dat, read again as the counter is raised (`сейчас`), holds what
// it held when the session was accounted (`прочитаны`); where another program
// wrote it in between, its balance and counter are not overwritten by figures
// not read from the file.
bool деньги_те_же(const Тип_деньги& прочитаны, const Тип_деньги& сейчас);

// The failure then: 75, naming the file, and saying that the session was not
// accounted.
[[noreturn]] void деньги_изменились();

}  // namespace сеанс
