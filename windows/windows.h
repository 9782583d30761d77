#pragma once
// The program's windows: each unit of this folder holds one window, in a namespace
// named after it (окна::Меню), with its table of controls, its click handlers and
// its maker; its header names the window and its controls for the code module and
// the tests. This is the one list of them all: the start registers every window
// from it, the menu puts its focus by it, and the tests and the screenshot walk
// go through it.

#include <QString>
#include <array>
#include <span>
#include <vector>

#include "forms/control.h"
#include "forms/forms.h"

class QIcon;
class QPushButton;
class QWidget;

namespace окна {

using Кнопка = формы::Элемент_окна<QPushButton>;

// What Escape does in a window as it opens.
enum class Клавиша_escape {
    Ничего,     // the window keeps what was typed into it and stays
    Назад,      // presses the window's way back (`назад`)
    Закрывает,  // closes it as the frame's close box does: it has no way back of its own
};

// A window's row: what it is, how it is reached and how it is left. The menu's
// focus, the screenshot walk and the tests of Escape, Enter and the menu go by
// these rows, so a window reached by a button needs nothing more than its row.
struct Окно_программы {
    const QString& имя;
    QWidget* (*создать)();
    // What a screen reader is told the window is.
    формы::Роль_окна роль = формы::Роль_окна::Окно;
    // The file its picture is saved to by the screenshot walk, without ".png".
    const char* снимок = nullptr;
    // The buttons that open it, each in the window it stands in: a command of the
    // menu or a button of another window, the everyday one first, the places left
    // over nullptr. None: the program's start opens it. (A fixed array: GCC 12
    // zeroes a whole row of this table that leaves a std::vector to its default.)
    std::array<const Кнопка*, 4> открывают = {};
    // The command of the menu that opened it closes the menu for it, and the menu
    // comes back with its focus on that command.
    bool фокус_на_команде = false;
    // The window's own way back, to the window it opened over or to the menu;
    // nullptr for a window left only forward or by its frame.
    const Кнопка* назад = nullptr;
    Клавиша_escape по_escape = Клавиша_escape::Ничего;
    // The button Enter presses as the window opens (its default one, or the one
    // with the focus); nullptr: Enter does nothing there.
    const Кнопка* по_enter = nullptr;
};

// Every window of the program, in the order the main menu leads to them.
std::span<const Окно_программы> все();
// The row of the window named `имя`; nullptr for a name the list does not hold.
const Окно_программы* строка(const QString& имя);
// The buttons pressed from the program's start on to open the window, by the
// first button of each row on the way. Empty for the window the start opens, and
// for one that no road reaches (a name the list does not hold, a row without
// buttons, buttons that lead round in a circle).
std::vector<const Кнопка*> дорога(const QString& имя);

// The program's icon, the same on every window.
const QIcon& значок();

}  // namespace окна
