#include "session/record.h"

#include <cmath>
#include <limits>

#include "common/failure.h"
#include "common/numbers.h"

namespace сеанс {

float остаток_после(float остаток, float деньги_сеанса) {
    const float разность = остаток - деньги_сеанса;
    // A balance that is no finite number (read so from the file, or gone beyond
    // the single range) is not carried into the files.
    if (!std::isfinite(разность)) throw Сбой(сбой::Переполнение);
    return числа::округлить2(числа::срезать_до_сотых(разность));
}

std::int16_t следующий_номер(std::int16_t число_сеансов) {
    if (число_сеансов == std::numeric_limits<std::int16_t>::max()) {
        throw Сбой(сбой::Переполнение);
    }
    return static_cast<std::int16_t>(число_сеансов + 1);
}

Тип_сеанс запись_сеанса(const Ввод_сеанса& в, double время_сеанса, double средний_тариф,
                        float деньги_сеанса, float остаток) {
    Тип_сеанс з;
    з.День = в.день;
    з.Начало_час = в.час_начала;
    з.Начало_мин = в.мин_начала;
    з.Конец_час = в.час_конца;
    з.Конец_мин = в.мин_конца;
    з.Часов = числа::округлить2(время_сеанса);
    з.Тариф_ср = числа::округлить2(средний_тариф);
    з.Потрачено = числа::округлить2(деньги_сеанса);
    з.Остаток = числа::округлить2(остаток);
    return з;
}

}  // namespace сеанс
