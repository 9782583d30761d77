#pragma once
// The roads to every window, made from its row in the list of windows
// (windows/windows.cpp): the buttons a person presses from the title on to open
// it, and the way back to the menu. The tests of Escape, Enter and the menu's
// focus go by them, so that a window added to the list is in those tests too.

#include <QPushButton>
#include <vector>

#include "support.h"
#include "windows/windows.h"

namespace тест {

using Дорога = std::vector<const окна::Кнопка*>;

// The window's row; the test fails naming the window when the list has none.
const окна::Окно_программы& строка_окна(const QString& имя);
// Every road to the window, one for each button that opens it (after the first
// road to the window that button stands in): the program's start leads to a
// window no button opens, by the empty road.
std::vector<Дорога> дороги(const QString& имя);
// Its everyday road, by the first button that opens it.
Дорога дорога(const QString& имя);
// The command of the menu that opens the window, or nullptr.
const окна::Кнопка* команда_меню(const окна::Окно_программы& строка);
// What the road says, for a failure: "Меню → Кредит".
std::string описание(const Дорога& дорога);

// What a step leaves behind: the windows shown, the messages, whether the
// program ended, the data files' bytes.
struct Итог_шага {
    QStringList видимые;
    QStringList сообщения;
    bool закончена = false;
    Байты деньги, журнал, тарифы;
};

// A test that walks the roads of the list. Each case starts afresh in a folder of
// its own that holds one recorded session, so that every button of every road
// (taking a session back among them) does what it is for.
class Дороги : public GUI {
  protected:
    void TearDown() override;

    // A new case: no window, a new folder with the data files of one session
    // (recorded through the windows at the first case).
    void новый_случай_с_данными();
    // Starts the program and presses the road's buttons; the window at its end is
    // made active for the keyboard and returned.
    QWidget* пройти(const Дорога& дорога, const QString& окно);
    // Leaves the window open on top by its way back, or forward by its Enter
    // button where it has no way back, until the menu is shown again.
    void вернуться_в_меню();
    // The window shown on top of the others (no other one is opened by a button
    // in it); empty when none is shown.
    QString верхнее() const;
    Итог_шага итог() const;
    // The focused widget, or the window itself when nothing in it has the focus.
    static QWidget* в_фокусе(QWidget* окно);

  private:
    bool записан_ = false;
    Байты деньги_, журнал_;
};

// The outcomes of two steps agree: the same windows, messages, end and bytes.
void сравнить(const Итог_шага& получено, const Итог_шага& ожидалось);

}  // namespace тест
