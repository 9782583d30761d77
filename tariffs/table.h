#pragma once
// The weekly tariff table as the editor shows it: 7 days of 10 rows, each row a
// start, an end and a rate box tied to one record of Tariff.dat by its name.
// Plain logic: the editor window passes the texts of its boxes in and out.

#include <QString>
#include <QStringList>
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

// A save where Tariff.dat may have changed since the editor was filled from it
// (another program wrote it meanwhile): what it writes, and what the user is
// told about it.
struct Сохранение_недели {
    std::vector<Тип_тариф> записи;  // records 1 to 70
    // Days changed in the file and not in the editor, written as the file holds
    // them now.
    QStringList из_файла;
    // Days changed in the file that the save writes from the editor (a page the
    // user changed, or Monday's in the weekday mode) over that change.
    QStringList поверх;
};

// Records 1 to 70 of a save in `режим`, for an editor filled from `загружены`
// where Tariff.dat holds `сейчас`, read by the save itself. Where the two are the
// same, every record comes from the boxes, as записи_из_полей gives them. Where
// they differ, a day's page whose every box still shows the text it was filled
// with gives its records as `сейчас` holds them, and a page the user changed
// gives its boxes; in the weekday mode Tuesday to Friday take what Monday's page
// gives. Only the boxes that give records are converted, in record order.
Сохранение_недели записи_сохранения(Режим режим, const std::vector<Тип_тариф>& загружены,
                                    const std::vector<Тип_тариф>& сейчас,
                                    const std::function<QString(const QString&)>& текст);

// What the user is told after such a save; empty where the file had not changed.
QString текст_сохранения(const Сохранение_недели& сохранение);

}  // namespace тарифы
