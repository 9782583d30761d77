#pragma once
// The charts window comes from a library of the program, vremiks-charts.so,
// loaded when the charts are first asked for (app/libraries.h): the program
// starts without Qt Charts and OpenGL.

#include <QString>

class QWidget;
namespace окна::Диаграммы {
struct Содержание;
}

namespace библиотека_диаграмм {

// Loads the library once; a failure (Сбой) when it is missing, cannot be loaded
// or belongs to another build. After a failure the next call tries again.
void загрузить();

// The window maker and the filling of the window, from the library (loaded first).
QWidget* создать_окно();
void заполнить(QWidget* окно, const окна::Диаграммы::Содержание& с);

// Loads the library from this file rather than from where the program looks
// for it; empty restores the search. The next загрузить loads it, unless it is the one loaded
// already; a library loaded before stays loaded.
void указать_файл(const QString& путь);

}  // namespace библиотека_диаграмм
