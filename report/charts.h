#pragma once
// The figures the charts window draws from the log: the balance after each
// listed session with a forecast of when it reaches zero, and the money and
// hours of each day of the week. The sessions are the report's: 1 to the
// counter, a session past the end of the log being an empty record.

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "store/records.h"

namespace диаграммы {

struct Точка {
    double x = 0;
    double y = 0;
    bool operator==(const Точка&) const = default;
};

// How many of the last sessions the forecast takes the average of.
inline constexpr int сеансов_для_прогноза = 20;

struct Прогноз {
    double расход_за_сеанс = 0;  // average money spent per session, the last 20
    double сеансов = 0;          // whole sessions the balance still pays for
    Точка от;                    // the last point of the balance line
    Точка до;                    // where the forecast line reaches zero
};

struct Ход_остатка {
    // (n, balance after session n) for each listed session, then (число сеансов,
    // the balance stored in Money.dat); a value that is no finite number is left
    // out. Every y is a single's value. Where the card was given a new value between two sessions,
    // the line steps up (or down) at the earlier session's number to the balance the later one
    // started from. With no session listed, the stored balance alone, at 0.
    std::vector<Точка> точки;
    // The balance stored in Money.dat.
    float остаток = 0;
    // Only where the stored balance is above zero and the sessions spend money.
    std::optional<Прогноз> прогноз;
};

Ход_остатка ход_остатка(int число_сеансов, std::span<const Тип_сеанс> сеансы, float остаток);

// "1 сеанс", "3 сеанса", "11 сеансов": a count of sessions in words.
QString сеансов_словами(long long число);
// The same in the dative: "1 сеансу", "3 сеансам", "21 сеансу".
QString сеансам_словами(long long число);
// What the average is taken over: "по последнему сеансу", "по последним 3
// сеансам", "по последним 20 сеансам".
QString по_последним(long long число);

// A balance of the line in words, as every window shows a balance: the single it
// stands for, 94,65 rather than the double nearest it.
QString остаток_текстом(double остаток);

// What the balance means for the sessions to come: "Хватит примерно на 3
// сеанса"; where it pays for less than an average session, that it does not;
// at or below zero, that the card is spent and by how much. Empty where the
// sessions cost nothing, where the log is empty and the balance 0, or where the
// balance is no finite number.
QString текст_прогноза(const Ход_остатка& ход);

// The part of a line below zero, as the upper edge of an area whose lower edge is
// zero: every point above zero is put at zero, and where the line crosses zero
// the crossing is added. Empty where no point lies below zero.
std::vector<Точка> ниже_нуля(std::span<const Точка> линия);

// A line of points in the order of x, thinned for drawing across `столбцов`
// columns: of the points that fall into one column only the lowest and the
// highest stay, in their order, so that the line drawn covers the same heights
// in every column; the line's first and last points stay too. A line of at most
// two points per column stays as it is.
std::vector<Точка> проредить(std::span<const Точка> линия, int столбцов);

struct По_дням {
    std::array<double, 7> деньги{};  // Monday first; money spent, roubles
    std::array<double, 7> часов{};   // hours
    int без_дня = 0;                 // listed sessions with no known day name
};

// Money and hours of the listed sessions, summed by their day of the week.
По_дням по_дням_недели(int число_сеансов, std::span<const Тип_сеанс> сеансы);

// The balance chart in words, for a screen reader: the sessions, the balance now,
// the highest and lowest balance after a session, the average spent, the forecast.
QString описание_остатка(int число_сеансов, const Ход_остатка& ход);

// The days chart in words: "Понедельник: 38,46 руб., 3,5 ч; Вторник: …", every day.
QString описание_по_дням(const По_дням& по_дням);

// Round, evenly spaced values for a scale over `наименьшее` to `наибольшее`: a
// step of 1, 2 or 5 times a power of ten giving about `около` steps, and the
// scale's ends on whole steps around the values. Equal values get a scale from
// zero to them; zero alone gets 0 to 1.
struct Деления {
    double от = 0;
    double до = 0;
    double шаг = 0;
    std::vector<double> значения;  // от, от + шаг, … до, each the double nearest its decimal
    bool operator==(const Деления&) const = default;
};
Деления деления(double наименьшее, double наибольшее, int около);

}  // namespace диаграммы
