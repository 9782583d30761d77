#pragma once
// Fuzz input read as a log of a few Result.dat slots, with the counter at, or a
// little past, the number of slots, and handed to a check under Russian and C
// settings in turn. Each slot is an exactly sized copy, so that a read past the
// slot is seen too.

#include <QLocale>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/codec.h"

template <typename Проверка>
void проверить_журнал(const std::uint8_t* данные, std::size_t размер, Проверка проверить) {
    constexpr std::size_t наибольший_журнал = 8;
    std::vector<Тип_сеанс> сеансы;
    for (std::size_t с = 0; с < размер && сеансы.size() < наибольший_журнал; с += 56) {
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
}
