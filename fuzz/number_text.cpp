// Any text as a number typed into a box, under Russian and C settings: the
// conversion either gives a finite single or fails with 13 or 6; the decimal
// digits the report finds for it the quick way are the correctly rounded ones;
// and its text read back gives a single whose text reads back as itself (seven
// significant digits do not tell every single apart, so the first reading may
// move the value).

#include <QLocale>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/failure.h"
#include "common/numbers.h"
#include "tests/logic/reference_digits.h"

namespace {

// Where the report takes its quick way to a number's digits, they are the
// correctly rounded ones.
bool как_при_точном_округлении(double значение, int значащих) {
    const std::string быстрые = тест::быстрые_цифры(значение, значащих);
    return быстрые.empty() || быстрые == тест::точные_цифры(значение, значащих);
}

void проверить(const QString& текст) {
    float значение;
    try {
        значение = числа::в_single(текст);
    } catch (const Сбой& с) {
        if (с.номер() != сбой::Несоответствие_типа && с.номер() != сбой::Переполнение) {
            __builtin_trap();
        }
        return;
    }
    if (!std::isfinite(значение)) __builtin_trap();
    if (!как_при_точном_округлении(значение, 7) || !как_при_точном_округлении(значение, 15)) {
        __builtin_trap();
    }
    // Where singles lie further apart than units of the seventh digit (above
    // 2^93, just above 2^-10 and a few more places), the single read back from
    // the text may show another seven digits; from then on text and value stay.
    const float прочитанное = числа::в_single(числа::текст(значение));
    const QString показано = числа::текст(прочитанное);
    if (числа::в_single(показано) != прочитанное) __builtin_trap();
    if (числа::текст(числа::в_single(показано)) != показано) __builtin_trap();
    const float округлённое = числа::округлить2(значение);
    if (!std::isfinite(округлённое)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* данные, std::size_t размер) {
    const QString текст =
        QString::fromUtf8(reinterpret_cast<const char*>(данные), static_cast<qsizetype>(размер));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    проверить(текст);
    QLocale::setDefault(QLocale::c());
    проверить(текст);
    return 0;
}
