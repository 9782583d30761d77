/*
 * Each function returns a whole new record by value and writes nothing, so storing it is the
 * caller's job.
 */
#include "card/card.h"

#include <cmath>

#include "common/failure.h"

namespace карта {

Тип_деньги с_новой_стоимостью(float стоимость, std::int16_t номер_сеанса) {
    if (!std::isfinite(стоимость)) throw Сбой(сбой::Переполнение);
    return Тип_деньги{стоимость, номер_сеанса};
}

Тип_деньги очищенная(const Тип_деньги& прежняя) {
    return Тип_деньги{прежняя.Остаток, 0};
}

}  // namespace карта
