#include "report/charts.h"

#include <algorithm>
#include <cmath>

#include "common/days.h"
#include "common/numbers.h"

namespace диаграммы {

namespace {

// Session n of the listed ones: past the end of the log an empty record, as the
// report lists it.
const Тип_сеанс& сеанс_номер(int n, std::span<const Тип_сеанс> сеансы) {
    static const Тип_сеанс пустой{};
    const auto i = static_cast<std::size_t>(n - 1);
    return i < сеансы.size() ? сеансы[i] : пустой;
}

// The day of a session, Monday 1. The store gives a day name read from the log
// the very text of the program's name, so a pointer tells it mostly at once.
std::optional<int> номер_дня(const QString& день) {
    const auto& названия = дни::названия();
    for (std::size_t i = 0; i < названия.size(); ++i) {
        if (день.constData() == названия[i].constData()) return static_cast<int>(i) + 1;
    }
    return дни::номер_дня(день);
}

std::optional<Прогноз> прогноз(int число_сеансов, std::span<const Тип_сеанс> сеансы,
                               float остаток) {
    if (!std::isfinite(остаток) || остаток <= 0) return std::nullopt;
    const int первый = std::max(1, число_сеансов - сеансов_для_прогноза + 1);
    double сумма = 0;
    for (int n = первый; n <= число_сеансов; ++n) сумма += сеанс_номер(n, сеансы).Потрачено;
    const double средний = сумма / (число_сеансов - первый + 1);
    // Sessions that cost nothing on average (or a damaged log) do not run the card down.
    if (!std::isfinite(средний) || средний <= 0) return std::nullopt;
    const double осталось = остаток / средний;
    if (!std::isfinite(осталось)) return std::nullopt;
    const double x = число_сеансов;
    return Прогноз{средний, std::floor(осталось), {x, остаток}, {x + осталось, 0}};
}

}  // namespace

Ход_остатка ход_остатка(int число_сеансов, std::span<const Тип_сеанс> сеансы, float остаток) {
    Ход_остатка ход;
    if (число_сеансов <= 0) return ход;
    ход.точки.reserve(static_cast<std::size_t>(число_сеансов) + 1);
    for (int n = 1; n <= число_сеансов; ++n) {
        const float после = сеанс_номер(n, сеансы).Остаток;
        if (std::isfinite(после)) ход.точки.push_back({static_cast<double>(n), после});
    }
    // A card value entered after the last session shows as a step at its number.
    if (std::isfinite(остаток)) ход.точки.push_back({static_cast<double>(число_сеансов), остаток});
    ход.прогноз = прогноз(число_сеансов, сеансы, остаток);
    return ход;
}

QString текст_прогноза(const Ход_остатка& ход) {
    if (!ход.прогноз) return {};
    return QStringLiteral("Хватит примерно на %1 сеансов").arg(числа::текст(ход.прогноз->сеансов));
}

std::vector<Точка> ниже_нуля(std::span<const Точка> линия) {
    const bool есть_ниже =
        std::any_of(линия.begin(), линия.end(), [](const Точка& т) { return т.y < 0; });
    if (!есть_ниже) return {};
    std::vector<Точка> край;
    край.reserve(линия.size() + линия.size() / 2 + 1);
    for (std::size_t i = 0; i < линия.size(); ++i) {
        const Точка& т = линия[i];
        if (i > 0) {
            const Точка& прежняя = линия[i - 1];
            if ((прежняя.y < 0 && т.y > 0) || (прежняя.y > 0 && т.y < 0)) {
                const double доля = прежняя.y / (прежняя.y - т.y);
                край.push_back({прежняя.x + доля * (т.x - прежняя.x), 0});
            }
        }
        край.push_back({т.x, std::min(т.y, 0.0)});
    }
    return край;
}

std::vector<Точка> проредить(std::span<const Точка> линия, int столбцов) {
    if (столбцов <= 0 || линия.size() <= 2 * static_cast<std::size_t>(столбцов) + 2) {
        return {линия.begin(), линия.end()};
    }
    const double начало = линия.front().x;
    const double ширина = линия.back().x - начало;
    const auto столбец = [&](const Точка& т) {
        if (!(ширина > 0)) return 0;
        const double доля = (т.x - начало) / ширина;
        return std::clamp(static_cast<int>(доля * столбцов), 0, столбцов - 1);
    };
    std::vector<Точка> итог;
    итог.reserve(2 * static_cast<std::size_t>(столбцов) + 2);
    const auto взять = [&](std::size_t i) {
        if (итог.empty() || !(итог.back() == линия[i])) итог.push_back(линия[i]);
    };
    взять(0);
    std::size_t i = 0;
    while (i < линия.size()) {
        // The points of one column: [i, конец).
        const int с = столбец(линия[i]);
        std::size_t конец = i + 1;
        std::size_t низ = i, верх = i;
        while (конец < линия.size() && столбец(линия[конец]) == с) {
            if (линия[конец].y < линия[низ].y) низ = конец;
            if (линия[конец].y > линия[верх].y) верх = конец;
            ++конец;
        }
        взять(std::min(низ, верх));
        взять(std::max(низ, верх));
        i = конец;
    }
    взять(линия.size() - 1);
    return итог;
}

По_дням по_дням_недели(int число_сеансов, std::span<const Тип_сеанс> сеансы) {
    По_дням итог;
    for (int n = 1; n <= число_сеансов; ++n) {
        const Тип_сеанс& с = сеанс_номер(n, сеансы);
        const auto день = номер_дня(с.День);
        if (!день) {
            ++итог.без_дня;
            continue;
        }
        const auto i = static_cast<std::size_t>(*день - 1);
        // A number that is not finite (only in a file changed outside the program)
        // would spoil the whole day's bar.
        if (std::isfinite(с.Потрачено)) итог.деньги[i] += с.Потрачено;
        if (std::isfinite(с.Часов)) итог.часов[i] += с.Часов;
    }
    return итог;
}

}  // namespace диаграммы
