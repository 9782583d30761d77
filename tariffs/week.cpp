#include "tariffs/week.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/days.h"
#include "common/failure.h"
#include "common/numbers.h"
#include "session/cost.h"

namespace тарифы {

namespace {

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

void отметить_дешёвые(std::vector<Клетка>& клетки) {
    double наименьшая = HUGE_VAL, наибольшая = -HUGE_VAL;
    for (const Клетка& к : клетки) {
        if (std::isnan(к.ставка)) continue;
        наименьшая = std::min(наименьшая, к.ставка);
        наибольшая = std::max(наибольшая, к.ставка);
    }
    // A day of one rate has no cheaper hours to point at.
    if (!(наименьшая < наибольшая)) return;
    for (Клетка& к : клетки) к.дешевле_всего = к.ставка == наименьшая;
}

// Hours cut down to hundredths; the tiny allowance keeps a quotient such as
// 28.999999999999996 (for 29) from losing a hundredth.
double сотых_вниз(double часов) {
    return std::floor(часов * 100 * (1 + 1e-12)) / 100;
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
    if (!(остаток > 0) || !std::isfinite(остаток) || !ставки_выше_нуля(неделя, дешёвая, дорогая)) {
        return {};
    }
    return QStringLiteral(
               "На остаток %1 руб.: %2 ч по самому дешёвому тарифу, %3 ч по самому "
               "дорогому")
        .arg(числа::текст(остаток), числа::текст(сотых_вниз(остаток / дешёвая)),
             числа::текст(сотых_вниз(остаток / дорогая)));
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

}  // namespace тарифы
