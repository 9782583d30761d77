#pragma once
// The door into the charts library (vremiks-charts.so), which holds the window
// Диаграммы and, with it, Qt Charts: the program loads it when the charts are
// first asked for (app/charts_library.h), so that nothing of it weighs on the
// start. The library finds the program's forms layer in the program itself.

#include <QWidget>

#include "windows/charts.h"

namespace окна::Диаграммы {

struct Вход {
    // Both sides of one build agree on it; a library of another build is refused.
    int версия;
    std::size_t размер_содержания;
    QWidget* (*создать)();
    void (*заполнить)(QWidget* окно, const Содержание& с);
};

inline constexpr int версия_входа = 1;
// The one symbol the library exports for the program, a function returning its Вход.
inline constexpr char имя_входа[] = "vremiks_charts_entry";
using Функция_входа = const Вход* (*)();

}  // namespace окна::Диаграммы
