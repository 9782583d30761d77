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

#include "report/report.h"
#include "store/codec.h"

namespace {

constexpr std::size_t наибольший_журнал = 8;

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
    std::vector<Тип_сеанс> сеансы;
    for (std::size_t с = 0; с < размер && сеансы.size() < наибольший_журнал; с += 56) {
        // An exactly sized copy, so that a read past the slot is seen too.
        const std::vector<std::uint8_t> слот(данные + с,
                                             данные + с + std::min<std::size_t>(56, размер - с));
        сеансы.push_back(хранилище::раскодировать_сеанс(слот));
    }
    // Sessions past the end of the log read as empty records.
    const int число = static_cast<int>(сеансы.size()) + (размер > 0 ? данные[0] % 3 : 0);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    проверить(число, сеансы);
    QLocale::setDefault(QLocale::c());
    проверить(число, сеансы);
    return 0;
}
