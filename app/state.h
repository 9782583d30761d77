#pragma once
// The module state of the code module Модуль1: its shared variables, one
// instance per run, zero or empty at start.

#include <QString>
#include <array>
#include <cstdint>

#include "store/records.h"

struct Состояние_модуля {
    // Session entry, as last read from the entry window.
    QString День_сеанса;
    float Час_начала = 0;
    float Мин_начала = 0;
    float Час_конца = 0;
    float Мин_конца = 0;

    // Calculation results. The arrays are indexed 1 to 20; slots 1 to 10 are used.
    std::int16_t База_дня = 0;
    std::array<float, 21> Инт_начало{};
    std::array<float, 21> Инт_конец{};
    std::array<float, 21> Инт_тариф{};
    std::array<float, 21> Инт_время{};
    double Сумма_денег = 0;
    double Время_сеанса = 0;
    double Средний_тариф = 0;
    float Деньги_сеанса = 0;

    // Balance and counter as this run last read or wrote them.
    float Остаток_денег = 0;
    std::int16_t Номер_сеанса = 0;

    // Record buffers of Money.dat and Result.dat.
    Тип_деньги Деньги;
    Тип_сеанс Сеанс;

    QString Сообщение_об_ошибке;
};

Состояние_модуля& Модуль1();

// Back to the state of a fresh start (tests start every case from it).
void сбросить_модуль();
