#pragma once
// The program's windows: each unit of this folder holds one window, in a namespace
// named after it (окна::Меню), with its table of controls, its click handlers and
// its maker; its header names the window and its controls for the code module and
// the tests. This is the one list of them all: the start registers every window
// from it, and the tests and the screenshot walk go through it.

#include <QString>
#include <span>

#include "forms/forms.h"

class QIcon;
class QWidget;

namespace окна {

struct Окно_программы {
    const QString& имя;
    QWidget* (*создать)();
    // What a screen reader is told the window is.
    формы::Роль_окна роль = формы::Роль_окна::Окно;
    // The file its picture is saved to by the screenshot walk, without ".png".
    const char* снимок = nullptr;
};

// Every window of the program, in the order the main menu leads to them.
std::span<const Окно_программы> все();

// The program's icon, the same on every window.
const QIcon& значок();

}  // namespace окна
