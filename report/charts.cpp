#include "report/charts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "common/days.h"
#include "common/failure.h"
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
    for (int n = первый; n <= число_сеансов; ++n) {
        сумма += числа::десятичное(сеанс_номер(n, сеансы).Потрачено);
    }
    const double средний = сумма / (число_сеансов - первый + 1);
    // Sessions that cost nothing on average (or a damaged log) do not run the card down.
    if (!std::isfinite(средний) || средний <= 0) return std::nullopt;
    const double осталось = числа::десятичное(остаток) / средний;
    if (!std::isfinite(осталось)) return std::nullopt;
    const double x = число_сеансов;
    // The tiny allowance keeps a quotient that is whole in decimals (33 at 16.5 a
    // session) from losing a session to binary rounding.
    return Прогноз{средний, std::floor(осталось * (1 + 1e-12)), {x, остаток}, {x + осталось, 0}};
}

// One unit in the last of the 7 significant digits a single holds at the
// magnitude of `значение`: 1 at 1 500 000, 0,01 at 94,65.
double единица_single(double значение) {
    const double величина = std::fabs(значение);
    if (!(величина > 0) || !std::isfinite(величина)) return 0;
    return std::pow(10.0, std::floor(std::log10(величина)) - 6);
}

// The balance the recording leaves after a session: the difference of the
// singles cut down to hundredths.
std::optional<float> остаток_после(float было, float потрачено) {
    try {
        return числа::округлить2(числа::срезать_до_сотых(было - потрачено));
    } catch (const Сбой&) {
        return std::nullopt;
    }
}

// Session n after session n - 1: where n's balance is not n - 1's less what n
// spent, the card was given a new value in between, and n started from its
// balance plus its spending. The balance is cut down to hundredths and kept as a
// single, which at 1 500 000 holds whole roubles only: a session of 0,48 leaves
// it at 1 500 000. So the figures are compared as the singles hold them, to a
// kopeck and one unit of their last digit, at every magnitude.
std::optional<float> новое_значение_перед(const Тип_сеанс& прежний, const Тип_сеанс& с) {
    // A record past the end of the log holds nothing to tell from.
    if (прежний.День.isEmpty() || с.День.isEmpty()) return std::nullopt;
    const double было = числа::десятичное(прежний.Остаток),
                 потрачено = числа::десятичное(с.Потрачено), стало = числа::десятичное(с.Остаток);
    if (!std::isfinite(было) || !std::isfinite(потрачено) || !std::isfinite(стало)) {
        return std::nullopt;
    }
    // The balance as the recording leaves it after the session, and near it.
    if (остаток_после(прежний.Остаток, с.Потрачено) == с.Остаток) return std::nullopt;
    const double допуск =
        0.011 + единица_single(std::max({std::fabs(было), std::fabs(стало), std::fabs(потрачено)}));
    if (std::fabs(было - потрачено - стало) <= допуск) return std::nullopt;
    // The value entered, as a single holds it.
    const float новое = static_cast<float>(числа::округлить2(стало + потрачено));
    if (!std::isfinite(новое)) return std::nullopt;
    return новое;
}

}  // namespace

Ход_остатка ход_остатка(int число_сеансов, std::span<const Тип_сеанс> сеансы, float остаток) {
    Ход_остатка ход;
    ход.остаток = остаток;
    if (число_сеансов <= 0) {
        if (std::isfinite(остаток)) ход.точки.push_back({0, остаток});
        return ход;
    }
    ход.точки.reserve(static_cast<std::size_t>(число_сеансов) + 1);
    for (int n = 1; n <= число_сеансов; ++n) {
        const Тип_сеанс& с = сеанс_номер(n, сеансы);
        if (n > 1) {
            if (const auto новое = новое_значение_перед(сеанс_номер(n - 1, сеансы), с)) {
                ход.точки.push_back({static_cast<double>(n - 1), *новое});
            }
        }
        if (std::isfinite(с.Остаток)) ход.точки.push_back({static_cast<double>(n), с.Остаток});
    }
    // A card value entered after the last session shows as a step at its number.
    if (std::isfinite(остаток)) ход.точки.push_back({static_cast<double>(число_сеансов), остаток});
    ход.прогноз = прогноз(число_сеансов, сеансы, остаток);
    return ход;
}

QString сеансов_словами(long long число) {
    const long long последние = std::llabs(число) % 100;
    const char* слово = "сеансов";
    if (последние < 11 || последние > 14) {
        if (последние % 10 == 1) слово = "сеанс";
        if (последние % 10 >= 2 && последние % 10 <= 4) слово = "сеанса";
    }
    return QStringLiteral("%1 %2").arg(число).arg(QString::fromUtf8(слово));
}

QString сеансам_словами(long long число) {
    const long long последние = std::llabs(число) % 100;
    const bool один = последние % 10 == 1 && последние != 11;
    return QStringLiteral("%1 %2").arg(число).arg(один ? QStringLiteral("сеансу")
                                                       : QStringLiteral("сеансам"));
}

QString по_последним(long long число) {
    if (число == 1) return QStringLiteral("по последнему сеансу");
    return QStringLiteral("по последним ") + сеансам_словами(число);
}

QString текст_прогноза(const Ход_остатка& ход) {
    const float остаток = ход.остаток;
    if (!std::isfinite(остаток)) return {};
    if (остаток < 0) {
        return QStringLiteral("Карта израсходована: долг %1 руб.").arg(числа::текст(-остаток));
    }
    if (остаток == 0) {
        // Nothing spent yet on a card never entered: nothing to say.
        if (ход.точки.size() == 1 && ход.точки.front().x == 0) return {};
        return QStringLiteral("Карта израсходована: остаток 0 руб.");
    }
    if (!ход.прогноз) return {};
    const Прогноз& п = *ход.прогноз;
    if (п.сеансов < 1) {
        return QStringLiteral("Остатка %1 руб. не хватит на средний сеанс (%2 руб.)")
            .arg(числа::текст(остаток), числа::текст(числа::округлить2(п.расход_за_сеанс)));
    }
    return QStringLiteral("Хватит примерно на %1")
        .arg(сеансов_словами(static_cast<long long>(п.сеансов)));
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

namespace {

// Sentences joined with a full stop, where one does not end with it already.
QString предложения(const QStringList& части) {
    QString т;
    for (const QString& ч : части) {
        if (!т.isEmpty())
            т += т.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ");
        т += ч;
    }
    return т;
}

}  // namespace

QString остаток_текстом(double остаток) {
    return числа::текст(static_cast<float>(остаток));
}

QString описание_остатка(int число_сеансов, const Ход_остатка& ход) {
    QStringList части;
    const QString прогноз = текст_прогноза(ход);
    if (число_сеансов <= 0) {
        части << QStringLiteral("Сеансов в журнале нет");
        if (std::isfinite(ход.остаток)) {
            части << QStringLiteral("Остаток на карте %1 руб.").arg(числа::текст(ход.остаток));
        }
        if (!прогноз.isEmpty()) части << прогноз;
        return предложения(части);
    }
    части << QStringLiteral("Сеансов в журнале: %1").arg(число_сеансов);
    if (std::isfinite(ход.остаток)) {
        части << QStringLiteral("Остаток сейчас %1 руб.").arg(числа::текст(ход.остаток));
    }
    std::optional<Точка> верх, низ;
    for (const Точка& т : ход.точки) {
        if (!верх || т.y > верх->y) верх = т;
        if (!низ || т.y < низ->y) низ = т;
    }
    if (верх && низ) {
        части << QStringLiteral(
                     "Наибольший остаток %1 руб. после сеанса %2, наименьший %3 руб. "
                     "после сеанса %4")
                     .arg(остаток_текстом(верх->y), числа::текст(верх->x), остаток_текстом(низ->y),
                          числа::текст(низ->x));
    }
    if (ход.прогноз) {
        const int взято = std::min(число_сеансов, сеансов_для_прогноза);
        части << QStringLiteral("В среднем %1 руб. за сеанс (%2)")
                     .arg(числа::текст(числа::округлить2(ход.прогноз->расход_за_сеанс)),
                          по_последним(взято));
    }
    if (!прогноз.isEmpty()) части << прогноз;
    return предложения(части);
}

QString описание_по_дням(const По_дням& по_дням) {
    QStringList дни_;
    const auto& названия = дни::названия();
    for (std::size_t i = 0; i < названия.size(); ++i) {
        дни_ << QStringLiteral("%1: %2 руб., %3 ч")
                    .arg(названия[i], числа::текст(числа::округлить2(по_дням.деньги[i])),
                         числа::текст(числа::округлить2(по_дням.часов[i])));
    }
    return дни_.join(QStringLiteral("; "));
}

Деления деления(double наименьшее, double наибольшее, int около) {
    if (!std::isfinite(наименьшее) || !std::isfinite(наибольшее)) наименьшее = наибольшее = 0;
    if (наименьшее > наибольшее) std::swap(наименьшее, наибольшее);
    if (наименьшее == наибольшее) {
        наименьшее = std::min(наименьшее, 0.0);
        наибольшее = std::max(наибольшее, 0.0);
        if (наибольшее == наименьшее) наибольшее = 1;
    }
    const double грубый = (наибольшее - наименьшее) / std::max(1, около);
    // The step as a whole number times a power of ten, so that each value is the
    // quotient or product of whole numbers: 3 * 1 / 10 is 0.3, not 0.30000000000000004.
    int порядок = static_cast<int>(std::floor(std::log10(грубый)));
    long long множитель = 10;
    for (const long long м : {1LL, 2LL, 5LL}) {
        if (static_cast<double>(м) * std::pow(10.0, порядок) >= грубый * (1 - 1e-12)) {
            множитель = м;
            break;
        }
    }
    if (множитель == 10) {
        множитель = 1;
        ++порядок;
    }
    const double степень = std::pow(10.0, std::abs(порядок));
    const auto значение = [&](long long k) {
        const double целое = static_cast<double>(k * множитель);
        return порядок < 0 ? целое / степень : целое * степень;
    };
    const double шаг = значение(1);
    // A value a hair off a whole step (0.3 / 0.1 is 2.9999999999999996) is on it.
    const auto допуск = [](double q) { return 1e-9 * std::max(1.0, std::fabs(q)); };
    const double q_от = наименьшее / шаг, q_до = наибольшее / шаг;
    const auto первый = static_cast<long long>(std::floor(q_от + допуск(q_от)));
    const auto последний = static_cast<long long>(std::ceil(q_до - допуск(q_до)));
    Деления д;
    д.шаг = шаг;
    for (long long k = первый; k <= std::max(последний, первый + 1); ++k) {
        д.значения.push_back(значение(k) == 0 ? 0.0 : значение(k));
    }
    д.от = д.значения.front();
    д.до = д.значения.back();
    return д;
}

}  // namespace диаграммы
