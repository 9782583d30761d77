// Any bytes as a log of a few Result.dat slots, with the counter at, or a little
// past, the number of slots: the report gives one line per session, each ending
// with its one carriage return, whatever numbers the slots hold (NaN,
// infinities, values that need an exponent), under Russian and C settings. The
// text is written straight into a buffer sized in advance, so AddressSanitizer
// watches every line.

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/log_input.h"
#include "report/report.h"

namespace {

void проверить(int число, const std::vector<Тип_сеанс>& сеансы) {
    const QString текст = отчет::текст_отчета(число, сеансы);
    // A damaged day may itself hold a carriage return; it is shown as stored.
    qsizetype в_днях = 0;
    for (const Тип_сеанс& с : сеансы) в_днях += с.День.count(QChar(отчет::конец_строки));
    if (текст.count(QChar(отчет::конец_строки)) != число + в_днях) __builtin_trap();
    if (число > 0 && !текст.endsWith(QChar(отчет::конец_строки))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* данные, std::size_t размер) {
    проверить_журнал(данные, размер, проверить);
    return 0;
}
