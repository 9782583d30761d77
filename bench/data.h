#pragma once
// The data files the benchmarks work on: a full log of 32767 sessions, as many
// as the counter can number, or an empty one.

#include <vector>

#include "store/records.h"

namespace замер {

inline constexpr int полный_журнал = 32767;

// Sessions of an ordinary user: an evening or a morning hour, the balance going
// down from a 500-rouble card and below zero after a while.
std::vector<Тип_сеанс> сеансы(int сколько = полный_журнал);

// Money.dat and Result.dat in the current directory: `сколько` sessions and the
// counter standing at them (0: a cleared log, an empty Result.dat).
void создать_данные(int сколько);

}  // namespace замер
