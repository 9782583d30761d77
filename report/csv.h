#pragma once
// The report as a table for a spreadsheet: comma-separated values with a header
// row and one row per listed session, in UTF-8 with a byte-order mark, so that a
// spreadsheet picks the encoding itself. Numbers are written in the user's
// format, and the fields are separated as a spreadsheet of that format expects:
// by a semicolon where the decimal separator is a comma, by a comma otherwise.
// Rows end with CR LF; a field holding the separator, a quote or a line break is
// quoted, its quotes doubled. A text field that a spreadsheet would run as a
// formula (beginning with "=", "+", "-", "@", a tab or a carriage return, as a
// day read from a damaged Result.dat may) is written after an apostrophe, which
// keeps it text; figures, negative ones too, are written as they are.

#include <QByteArray>
#include <QChar>
#include <span>

#include "store/records.h"

namespace отчет {

// The field separator for the user's format.
QChar разделитель_полей();

// The table of sessions 1 to `число_сеансов`, session n being `сеансы[n - 1]`; a
// session past the end of `сеансы` is an empty record, as in the report. Start
// and end are written as hour:minute ("17:05").
QByteArray таблица_csv(int число_сеансов, std::span<const Тип_сеанс> сеансы);

}  // namespace отчет
