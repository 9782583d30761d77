#pragma once
// What the card value entry and the clearing of the log make of the Money.dat
// record. The balance and the counter are changed one at a time: a new card value
// replaces the balance and leaves the session log as it is; clearing restarts the
// log and leaves the money on the card as it is.

#include <cstdint>

#include "store/records.h"

namespace карта {

// Money.dat after a new card value: the value becomes the balance (it replaces the
// balance, it is not added to it), and the counter stays the one the window was
// opened with, so the report keeps every earlier session. A value that is no
// finite number fails with 6: it is never stored.
Тип_деньги с_новой_стоимостью(float стоимость, std::int16_t номер_сеанса);

// Money.dat after clearing: the stored balance, and no session in the log, so the
// next session is numbered 1 and overwrites the oldest record.
Тип_деньги очищенная(const Тип_деньги& прежняя);

}  // namespace карта
