// Any bytes as a Result.dat slot: decoding must stay inside the slot and never
// fail, and what it decodes must encode again when its day text fits.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/failure.h"
#include "store/codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* данные, std::size_t размер) {
    // An exactly sized copy, so that AddressSanitizer sees any read past the slot.
    const std::size_t длина = размер < 56 ? размер : 56;
    std::vector<std::uint8_t> слот(данные, данные + длина);
    const Тип_сеанс запись = хранилище::раскодировать_сеанс(слот);
    try {
        const auto снова = хранилище::закодировать(запись);
        const Тип_сеанс ещё = хранилище::раскодировать_сеанс(снова);
        // Numbers survive bit for bit (NaNs included), the day as code page 1251 allows.
        if (std::memcmp(&ещё.Часов, &запись.Часов, sizeof запись.Часов) != 0) __builtin_trap();
        if (std::memcmp(&ещё.Остаток, &запись.Остаток, sizeof запись.Остаток) != 0)
            __builtin_trap();
        if (ещё.День.size() != запись.День.size()) __builtin_trap();
    } catch (const Сбой& с) {
        if (с.номер() != сбой::Неверная_длина_записи) __builtin_trap();
    }
    return 0;
}
