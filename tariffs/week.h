#pragma once
// The tariff week as a person wants to see it: for every stretch of every day,
// what a session at that time is charged per hour. Each day is cut at the whole
// hours and at the ends of its intervals that fall inside an hour; a stretch is
// charged as a session that fills it, by the cost rules of a session (so
// overlapping intervals add their rates, and hours no interval covers cost
// nothing). Plain logic: the charts window draws it.

#include <QString>
#include <array>
#include <span>
#include <vector>

#include "store/records.h"
#include "tariffs/table.h"

namespace тарифы {

// Ends of intervals closer than this to another cut, in hours, are taken as that
// cut: a stretch shorter than a hundredth of an hour has no hours of its own
// once rounded.
inline constexpr double наименьшая_клетка = 0.01;

struct Клетка {
    double начало = 0;  // hours of the day
    double конец = 0;
    // Roubles per hour a session that fills the stretch is charged: its average
    // rate. Not a number where the rules give no figure (values beyond range).
    double ставка = 0;
    // Intervals that charge the stretch: 0 where none covers it (it costs
    // nothing), 2 or more where intervals overlap and their rates add up.
    int интервалов = 0;
    // Among the cheapest stretches of its day that some interval charges (all of
    // them where the day has one rate).
    bool дешевле_всего = false;
};

struct Неделя {
    std::array<std::vector<Клетка>, дней> дни;  // Monday first, each in order of the hours
    bool задана = false;                        // some record holds something besides zeros
};

// The week from Tariff.dat's records 1 to 70; records missing from `записи` are
// intervals never written.
Неделя неделя_тарифов(std::span<const Тип_тариф> записи);

// The lowest and the highest rate above zero of the week's stretches, or false
// where no stretch has a rate above zero.
bool ставки_выше_нуля(const Неделя& неделя, double& дешёвая, double& дорогая);

// "На остаток X руб.: Y ч по самому дешёвому тарифу, Z ч по самому дорогому",
// the hours cut down to hundredths; at or below zero, that the card is spent;
// empty where no rate is above zero.
QString текст_часов_на_остаток(float остаток, const Неделя& неделя);

// Days written as the charts name them: "Пн" … "Вс".
const QString& краткое_имя_дня(int день);

// Where the table is likely mistyped: "Часы без тарифа: Вс. Интервалы
// перекрываются: Пн, Ср." (either part left out where it has nothing), empty for
// a table that covers every hour once, and for a table never written.
QString текст_проверки(const Неделя& неделя);

// The tariff week in words, for a screen reader: for each day the hours it is
// cheapest and dearest and their rates ("Понедельник: дешевле всего с 0 до 8 ч,
// 10 руб/час; дороже всего с 8 до 18 ч, 20 руб/час"), a day of one rate as one,
// a day no interval covers as without a tariff.
QString описание_недели(const Неделя& неделя);

}  // namespace тарифы
