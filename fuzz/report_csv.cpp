// Any bytes as a log of a few Result.dat slots: the table saved for a spreadsheet
// reads back, by the rules of comma-separated values, as a header and one row of
// eight fields per session, each day as stored (a damaged day may hold the
// separator, quotes or line breaks), under Russian and C settings. No field
// begins as a spreadsheet formula would, save a negative figure: a day that
// does is written after an apostrophe.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/log_input.h"
#include "report/csv.h"

namespace {

// Rows of fields; a quote inside a quoted field is doubled, and a field is quoted
// whole or not at all.
std::vector<QStringList> прочитать(const QString& т, QChar разделитель) {
    std::vector<QStringList> строки;
    QStringList строка;
    QString поле;
    qsizetype i = 0;
    while (i < т.size()) {
        if (т[i] == u'"') {
            ++i;
            for (;; ++i) {
                if (i >= т.size()) __builtin_trap();
                if (т[i] == u'"') {
                    if (i + 1 < т.size() && т[i + 1] == u'"') {
                        поле += u'"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                поле += т[i];
            }
        } else {
            while (i < т.size() && т[i] != разделитель && т[i] != u'\r' && т[i] != u'"' &&
                   т[i] != u'\n') {
                поле += т[i++];
            }
        }
        if (i < т.size() && т[i] == разделитель) {
            строка << поле;
            поле.clear();
            ++i;
        } else if (i + 1 < т.size() && т[i] == u'\r' && т[i + 1] == u'\n') {
            строка << поле;
            поле.clear();
            строки.push_back(строка);
            строка.clear();
            i += 2;
        } else {
            __builtin_trap();  // a quote, a line break or the end inside a field
        }
    }
    if (!строка.isEmpty() || !поле.isEmpty()) __builtin_trap();
    return строки;
}

bool начало_формулы(const QString& поле) {
    return !поле.isEmpty() && QStringLiteral("=+-@\t\r").contains(поле.front());
}

// The day's field: the day as stored, after an apostrophe where it would start a formula.
QString поле_дня(const QString& день) {
    return начало_формулы(день) ? QLatin1Char('\'') + день : день;
}

// Hours, rate, money spent and money left: a minus sign there is a figure's.
bool отрицательное_число(const QStringList& строка, qsizetype i) {
    return i >= 4 && строка[i].size() > 1 && строка[i][0] == u'-' && строка[i][1].isDigit();
}

void проверить(int число, const std::vector<Тип_сеанс>& сеансы) {
    const QByteArray байты = отчет::таблица_csv(число, сеансы);
    if (!байты.startsWith("\xEF\xBB\xBF")) __builtin_trap();
    const auto строки = прочитать(QString::fromUtf8(байты.mid(3)), отчет::разделитель_полей());
    if (строки.size() != static_cast<std::size_t>(число) + 1) __builtin_trap();
    for (std::size_t n = 0; n < строки.size(); ++n) {
        if (строки[n].size() != 8) __builtin_trap();
        if (n == 0) continue;
        const QString день = n <= сеансы.size() ? сеансы[n - 1].День : QString();
        if (строки[n][0] != QString::number(n) || строки[n][1] != поле_дня(день)) __builtin_trap();
        for (qsizetype i = 0; i < строки[n].size(); ++i) {
            if (начало_формулы(строки[n][i]) && !отрицательное_число(строки[n], i))
                __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* данные, std::size_t размер) {
    проверить_журнал(данные, размер, проверить);
    return 0;
}
