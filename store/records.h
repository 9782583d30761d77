#pragma once
// The three record types of the data files, as the program holds them in memory.
// Their byte layouts live in store/codec.h; nothing here is written to disk as is.

#include <QString>
#include <cstdint>

struct Тип_деньги {  // Money.dat, 6 bytes
    float Остаток = 0;
    std::int16_t Число_сеансов = 0;
    bool operator==(const Тип_деньги&) const = default;
};

struct Тип_сеанс {  // Result.dat, 56 bytes
    QString День;
    float Начало_час = 0;
    float Начало_мин = 0;
    float Конец_час = 0;
    float Конец_мин = 0;
    double Часов = 0;
    double Тариф_ср = 0;
    float Потрачено = 0;
    float Остаток = 0;
    bool operator==(const Тип_сеанс&) const = default;
};

struct Тип_тариф {  // Tariff.dat, 12 bytes
    float Начало = 0;
    float Конец = 0;
    float Ставка = 0;
    bool operator==(const Тип_тариф&) const = default;
};
