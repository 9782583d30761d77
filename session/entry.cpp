#include "session/entry.h"

#include "common/days.h"

namespace сеанс {

bool ввод_верен(const Ввод_сеанса& в) {
    if (!дни::номер_дня(в.день)) return false;
    if (в.час_конца == в.час_начала && в.мин_начала == в.мин_конца) return false;
    const auto минута = [](float м) { return м >= 0 && м < 60; };
    if (!минута(в.мин_начала) || !минута(в.мин_конца)) return false;
    if (!(в.час_начала >= 0 && в.час_начала < 24)) return false;
    if (!(в.час_конца >= 0 && в.час_конца <= 24)) return false;
    if (в.час_начала > в.час_конца) return false;
    if (в.час_начала == в.час_конца && в.мин_начала > в.мин_конца) return false;
    // 24 stands for midnight at the end of the day: 24:00 and nothing after it.
    if (в.час_конца == 24 && в.мин_конца > 0) return false;
    return true;
}

}  // namespace сеанс
