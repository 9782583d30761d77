#pragma once
// The weekly tariff table as the editor shows it: 7 days of 10 rows, each row a
// start, an end and a rate box tied to one record of Tariff.dat by its name.
// Plain logic: the editor window passes the texts of its boxes in and out.

#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "store/records.h"

namespace тарифы {

inline constexpr int дней = 7;
inline constexpr int рядов = 10;
inline constexpr int записей = дней * рядов;

enum class Столбец { Нач, Кон, Тар };

// How a save takes the records of Tuesday to Friday: from their own pages, or
// all from Monday's page.
enum class Режим { По_дням, Будни };

// "Пон", "Вт", "Ср", "Чет", "Пят", "Суб", "Вос" for days 1 to 7.
const QString& префикс(int день);

// The entry box of a day's row and column: ПонНач1, ВтТар10, ВосКон3.
QString имя_поля(int день, Столбец столбец, int ряд);

// Record 10 × (day − 1) + row, and back.
constexpr int номер_записи(int день, int ряд) {
    return рядов * (день - 1) + ряд;
}
constexpr int день_записи(int запись) {
    return (запись - 1) / рядов + 1;
}
constexpr int ряд_записи(int запись) {
    return (запись - 1) % рядов + 1;
}

// The boxes that make record `запись` (1 to 70) in a save: start, end, rate.
std::array<QString, 3> поля_записи(int запись, Режим режим);

// The text of each of the 210 entry boxes for records 1 to 70, in record order;
// records missing from `записи` show as zeros.
std::vector<std::pair<QString, QString>> тексты_полей(const std::vector<Тип_тариф>& записи);

// Records 1 to 70 from the boxes the mode reads, every box converted before the
// caller writes anything. `текст` gives a box's text by name; the boxes are read
// in record order, start, end, rate, and the first one that does not convert
// ends the whole conversion with its failure (13 or 6).
std::vector<Тип_тариф> записи_из_полей(Режим режим,
                                       const std::function<QString(const QString&)>& текст);

}  // namespace тарифы
