#pragma once
// The usage report: one line of text per recorded session, its columns lined up
// with blanks for a fixed-pitch font. Each number has two forms: the shown form
// (the user's format, written into the line) and the measured form (a sign
// position and the digits with a point, never shown), whose length decides the
// blanks behind the piece. So the blank counts are the same under any regional
// settings, while a value below 1 or below 0 moves the rest of its line.

#include <QString>
#include <array>
#include <span>

#include "store/records.h"

namespace отчет {

// Column widths of the pieces, in characters; the last piece has none.
inline constexpr int ширина_номера = 7;
inline constexpr int ширина_дня = 15;
inline constexpr int ширина_часа = 5;
inline constexpr int ширина_минуты = 6;
inline constexpr int ширина_времени = 10;
inline constexpr int ширина_тарифа = 12;
inline constexpr int ширина_расхода = 12;
// Written between an hour and its minute, with no blanks after it.
inline constexpr char16_t разделитель_времени[] = u"-  ";
// Every line ends with a lone carriage return, the last one included.
inline constexpr char16_t конец_строки = u'\r';

// The report over sessions 1 to `число_сеансов`: session n is `сеансы[n - 1]`, and a
// session past the end of `сеансы` is an empty record (empty day, every number 0),
// as a record beyond the end of the log file reads. A count of 0 or less gives an
// empty text. Built in one pass into one buffer reserved up front.
QString текст_отчета(int число_сеансов, std::span<const Тип_сеанс> сеансы);

// Where the eight columns of a line start and how wide they are, in characters,
// for the usual values (1 or more, or exactly 0): number, day, start time, end
// time, hours, rate, money spent, money left. The last column runs to the end of
// the line (ширина 0). The window lines its captions up with these.
struct Столбец {
    int начало = 0;
    int ширина = 0;
};
inline constexpr int столбцов = 8;
std::array<Столбец, столбцов> столбцы();

// Where each column's piece starts in the line of session `номер`, in characters:
// a number below 1 or beyond its column moves the pieces after it.
std::array<int, столбцов> начала_столбцов(int номер, const Тип_сеанс& сеанс);

}  // namespace отчет
