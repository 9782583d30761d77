#include "tariffs/week.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "common/days.h"
#include "common/failure.h"
#include "common/numbers.h"
#include "session/cost.h"

namespace тарифы {

namespace {

// An end of a stretch as a person reads it: to the minute's hundredths of an hour.
double округлить_час(double час) {
    return std::round(час * 100) / 100;
}

// The day's cuts: every whole hour, and each end of an interval that falls inside
// an hour, unless it lies within a hundredth of an hour of a cut already taken.
std::vector<double> разрезы(const сеанс::Интервалы& интервалы) {
    std::vector<double> р;
    for (int час = 0; час <= 24; ++час) р.push_back(час);
    std::vector<double> концы;
    for (const Тип_тариф& и : интервалы) {
        for (const double конец : {static_cast<double>(и.Начало), static_cast<double>(и.Конец)}) {
            if (конец > 0 && конец < 24 && конец != std::floor(конец)) концы.push_back(конец);
        }
    }
    std::sort(концы.begin(), концы.end());
    for (const double конец : концы) {
        const auto место = std::lower_bound(р.begin(), р.end(), конец);
        // The whole hours stand on both sides of an end inside an hour.
        if (конец - *(место - 1) < наименьшая_клетка || *место - конец < наименьшая_клетка) {
            continue;
        }
        р.insert(место, конец);
    }
    return р;
}

// A stretch charged as a session that fills it, its ends given as hours.
Клетка клетка(int день, double начало, double конец, const сеанс::Интервалы& интервалы) {
    Клетка к{начало, конец};
    const сеанс::Ввод_сеанса ввод{дни::названия()[static_cast<std::size_t>(день - 1)],
                                  static_cast<float>(начало), 0, static_cast<float>(конец), 0};
    try {
        const сеанс::Разбивка р = сеанс::разбить_сеанс(ввод, интервалы);
        к.ставка = р.средний_тариф;
        к.интервалов = static_cast<int>(
            std::count_if(р.время.begin(), р.время.end(), [](float часов) { return часов != 0; }));
    } catch (const Сбой&) {
        к.ставка = std::numeric_limits<double>::quiet_NaN();
    }
    return к;
}

// The cheapest of the hours some interval charges; a day of one rate is cheapest
// all through. Hours no interval covers cost nothing, but are no time to connect.
void отметить_дешёвые(std::vector<Клетка>& клетки) {
    double наименьшая = HUGE_VAL;
    for (const Клетка& к : клетки) {
        if (к.интервалов > 0 && !std::isnan(к.ставка)) наименьшая = std::min(наименьшая, к.ставка);
    }
    for (Клетка& к : клетки) к.дешевле_всего = к.интервалов > 0 && к.ставка == наименьшая;
}

// The hours a balance buys at a rate, cut down to hundredths: the balance taken as
// the decimal the card holds (37,555, not 37,56), the rate to the kopeck, as the
// cost rules keep it, so that 100,1 roubles at 1 rouble an hour are 100,1 hours,
// not 100,09, and 37,555 at 0,07 are 536,5 hours, not more than the balance pays for.
double часов_на(float остаток, double ставка) {
    return числа::частное_до_сотых(остаток, ставка);
}

QString дни_где(const Неделя& неделя, bool (*условие)(const Клетка&)) {
    QStringList имена;
    for (int д = 1; д <= дней; ++д) {
        const auto& клетки = неделя.дни[static_cast<std::size_t>(д - 1)];
        if (std::any_of(клетки.begin(), клетки.end(), условие)) имена << краткое_имя_дня(д);
    }
    return имена.join(QStringLiteral(", "));
}

}  // namespace

Неделя неделя_тарифов(std::span<const Тип_тариф> записи) {
    Неделя неделя;
    for (const Тип_тариф& з : записи.first(std::min<std::size_t>(записи.size(), записей))) {
        if (з != Тип_тариф{}) неделя.задана = true;
    }
    for (int д = 1; д <= дней; ++д) {
        сеанс::Интервалы интервалы{};
        for (int ряд = 1; ряд <= рядов; ++ряд) {
            const auto i = static_cast<std::size_t>(номер_записи(д, ряд) - 1);
            if (i < записи.size()) интервалы[static_cast<std::size_t>(ряд - 1)] = записи[i];
        }
        const std::vector<double> р = разрезы(интервалы);
        auto& клетки = неделя.дни[static_cast<std::size_t>(д - 1)];
        for (std::size_t i = 0; i + 1 < р.size(); ++i) {
            клетки.push_back(клетка(д, р[i], р[i + 1], интервалы));
        }
        отметить_дешёвые(клетки);
    }
    return неделя;
}

bool ставки_выше_нуля(const Неделя& неделя, double& дешёвая, double& дорогая) {
    дешёвая = HUGE_VAL;
    дорогая = 0;
    for (const auto& клетки : неделя.дни) {
        for (const Клетка& к : клетки) {
            if (!(к.ставка > 0) || !std::isfinite(к.ставка)) continue;
            дешёвая = std::min(дешёвая, к.ставка);
            дорогая = std::max(дорогая, к.ставка);
        }
    }
    return дорогая > 0;
}

QString текст_часов_на_остаток(float остаток, const Неделя& неделя) {
    double дешёвая = 0, дорогая = 0;
    if (!std::isfinite(остаток) || !ставки_выше_нуля(неделя, дешёвая, дорогая)) return {};
    if (!(остаток > 0)) return QStringLiteral("На остаток часов нет: карта израсходована");
    return QStringLiteral(
               "На остаток %1 руб.: %2 ч по самому дешёвому тарифу, %3 ч по самому "
               "дорогому")
        .arg(числа::текст(остаток), числа::текст(часов_на(остаток, дешёвая)),
             числа::текст(часов_на(остаток, дорогая)));
}

const QString& краткое_имя_дня(int день) {
    static const std::array<QString, дней> имена = {
        QStringLiteral("Пн"), QStringLiteral("Вт"), QStringLiteral("Ср"), QStringLiteral("Чт"),
        QStringLiteral("Пт"), QStringLiteral("Сб"), QStringLiteral("Вс"),
    };
    return имена.at(static_cast<std::size_t>(день - 1));
}

QString текст_проверки(const Неделя& неделя) {
    if (!неделя.задана) return {};
    QStringList части;
    const QString без_тарифа = дни_где(неделя, [](const Клетка& к) { return к.интервалов == 0; });
    if (!без_тарифа.isEmpty()) части << QStringLiteral("Часы без тарифа: %1.").arg(без_тарифа);
    const QString перекрытия = дни_где(неделя, [](const Клетка& к) { return к.интервалов > 1; });
    if (!перекрытия.isEmpty()) {
        части << QStringLiteral("Интервалы перекрываются: %1.").arg(перекрытия);
    }
    return части.join(QLatin1Char(' '));
}

namespace {

// "с 0 до 8 ч и с 21,5 до 24 ч": the runs of neighbouring stretches that `условие` picks.
QString часы_где(const std::vector<Клетка>& клетки,
                 const std::function<bool(const Клетка&)>& условие) {
    QStringList отрезки;
    std::size_t i = 0;
    while (i < клетки.size()) {
        if (!условие(клетки[i])) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < клетки.size() && условие(клетки[j])) ++j;
        отрезки << QStringLiteral("с %1 до %2 ч")
                       .arg(числа::текст(округлить_час(клетки[i].начало)),
                            числа::текст(округлить_час(клетки[j - 1].конец)));
        i = j;
    }
    return отрезки.join(QStringLiteral(" и "));
}

QString описание_дня(const std::vector<Клетка>& клетки) {
    double дешёвая = HUGE_VAL, дорогая = -HUGE_VAL;
    for (const Клетка& к : клетки) {
        if (к.интервалов == 0 || std::isnan(к.ставка)) continue;
        дешёвая = std::min(дешёвая, к.ставка);
        дорогая = std::max(дорогая, к.ставка);
    }
    if (дешёвая > дорогая) return QStringLiteral("тарифа нет");
    const auto по_ставке = [](double ставка) {
        return [ставка](const Клетка& к) { return к.интервалов > 0 && к.ставка == ставка; };
    };
    const QString дёшево = часы_где(клетки, по_ставке(дешёвая));
    if (дешёвая == дорогая) {
        const bool весь_день = std::all_of(клетки.begin(), клетки.end(),
                                           [](const Клетка& к) { return к.интервалов > 0; });
        return весь_день ? QStringLiteral("весь день %1 руб/час").arg(числа::текст(дешёвая))
                         : QStringLiteral("%1, %2 руб/час").arg(дёшево, числа::текст(дешёвая));
    }
    return QStringLiteral("дешевле всего %1, %2 руб/час; дороже всего %3, %4 руб/час")
        .arg(дёшево, числа::текст(дешёвая), часы_где(клетки, по_ставке(дорогая)),
             числа::текст(дорогая));
}

}  // namespace

QString описание_недели(const Неделя& неделя) {
    if (!неделя.задана) return QStringLiteral("Тарифы не заданы");
    QStringList дни_;
    for (int д = 1; д <= дней; ++д) {
        дни_ << QStringLiteral("%1: %2").arg(
            дни::названия()[static_cast<std::size_t>(д - 1)],
            описание_дня(неделя.дни[static_cast<std::size_t>(д - 1)]));
    }
    return дни_.join(QStringLiteral(". "));
}

}  // namespace тарифы
