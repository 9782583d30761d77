#include "session/cost.h"

#include <cmath>
#include <optional>

#include "common/failure.h"
#include "common/numbers.h"

namespace сеанс {

namespace {

// A double result kept as a single, as the stored fields are; one the single
// cannot hold, or no number at all (a rate in the file that is none), is an
// overflow, not an infinity or a NaN carried on into the files.
float как_single(double значение) {
    constexpr double граница = 0x1.ffffffp127;  // rounds to infinity from here on
    if (!std::isfinite(значение) || std::fabs(значение) >= граница) throw Сбой(сбой::Переполнение);
    return static_cast<float>(значение);
}

// Hours from a start to an end time, in double as the stored fields allow.
double часов_между(double час_с, double мин_с, double час_по, double мин_по) {
    return (мин_по - мин_с) / 60 + (час_по - час_с);
}

}  // namespace

float часов_в_интервале(const Ввод_сеанса& в, const Тип_тариф& и) {
    const double A = и.Начало, B = и.Конец;
    const double SH = в.час_начала, SM = в.мин_начала, EH = в.час_конца, EM = в.мин_конца;
    std::optional<double> t;
    // The session lies inside the interval.
    if (A <= SH && EH < B) t = часов_между(SH, SM, EH, EM);
    // It ends exactly at the interval's end.
    if (A <= SH && EH == B && EM == 0) t = часов_между(SH, SM, EH, EM);
    // It began before the interval and runs to its end hour or past: the whole interval.
    if (A > SH && EH >= B) t = B - A;
    // It began before the interval and ends inside it.
    if (A > SH && EH >= A && EH < B) t = (EH - A) + EM / 60;
    // It begins inside the interval and runs to its end hour or past.
    if (A <= SH && SH < B && EH >= B) t = (B - SH) - SM / 60;
    if (!t) return 0;
    return числа::округлить2(как_single(*t));
}

Разбивка разбить_сеанс(const Ввод_сеанса& в, const Интервалы& интервалы) {
    Разбивка р;
    for (std::size_t k = 0; k < интервалы.size(); ++k) {
        р.время[k] = часов_в_интервале(в, интервалы[k]);
        р.сумма_денег += static_cast<double>(р.время[k]) * интервалы[k].Ставка;
    }
    р.время_сеанса =
        числа::округлить2(часов_между(в.час_начала, в.мин_начала, в.час_конца, в.мин_конца));
    // Only fractional minutes can make an accepted session this short.
    if (р.время_сеанса == 0) throw Сбой(сбой::Деление_на_ноль);
    р.средний_тариф = числа::округлить2(р.сумма_денег / р.время_сеанса);
    if (!std::isfinite(р.средний_тариф)) throw Сбой(сбой::Переполнение);
    // The charge is the average rate shown times the hours shown, so the user can
    // check it from the result window.
    р.деньги_сеанса = числа::округлить2(как_single(р.средний_тариф * р.время_сеанса));
    return р;
}

}  // namespace сеанс
