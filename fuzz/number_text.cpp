// Any text as a number typed into a box, under Russian and C settings: the
// conversion either gives a finite single or fails with 13 or 6, and every single
// it gives is shown as a text that converts back and shows the same again (seven
// significant digits do not tell every single apart, so the value may move).

#include <QLocale>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/failure.h"
#include "common/numbers.h"

namespace {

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
    const QString показано = числа::текст(значение);
    if (числа::текст(числа::в_single(показано)) != показано) __builtin_trap();
    const float округлённое = числа::округлить2(значение);
    if (!std::isfinite(округлённое)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* данные, std::size_t размер) {
    const QString текст = QString::fromUtf8(reinterpret_cast<const char*>(данные),
                                            static_cast<qsizetype>(размер));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    проверить(текст);
    QLocale::setDefault(QLocale::c());
    проверить(текст);
    return 0;
}
