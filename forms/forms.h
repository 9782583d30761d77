#pragma once
// The forms layer: a window is a table of controls (kind, name, caption, place in
// millimetres, colours, font), built into Qt widgets at the screen's DPI. It also
// owns the window lifecycle: single instances by name, created when first needed,
// destroyed when closed ("unloaded"), never merely hidden; the program ends when
// the last window is gone.

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "forms/control.h"

namespace формы {

enum class Вид {
    Кнопка,   // QPushButton; "\n" in the caption breaks lines
    Надпись,  // QLabel
    Поле,     // single-line QLineEdit
    Текст,    // multi-line QPlainTextEdit with a vertical scroll bar
    Строки,   // read-only view of many lines (Просмотр_строк), vertical scroll bar
    Список,   // editable QComboBox
    Список_столбцов,  // QComboBox whose drop-down is a table of columns
    Флажок,           // QCheckBox
    Вкладки,          // QTabWidget; its pages are the Страница rows that follow
    Страница,         // a page of the preceding Вкладки, captioned by `надпись`
};

struct Мм {
    double лево = 0, верх = 0, ширина = 0, высота = 0;
};

struct Шрифт {
    QString семейство = {};  // empty: the application's font
    double пунктов = 0;      // 0: the application's size
    bool жирный = false;
};

struct Элемент {
    Вид вид;
    QString имя;
    QString надпись = {};  // caption, initial text, or page caption
    Мм место = {};         // within the window, or within the page it belongs to
    QColor фон = {};       // invalid: the style's own
    QColor цвет = {};      // text colour; invalid: the style's own
    Шрифт шрифт = {};
    QString внутри = {};  // the page (a Страница's name) holding the control; empty: the window
    // What a box holds, said for screen readers ("Час начала"); a captioned control
    // is named by its caption and takes this as its longer description. A control
    // that shows no caption must have one: its object name is never read instead.
    QString описание = {};
    // A button's click handler; a failure it does not catch ends the program
    // after a message (see выполнить_в_обработчике).
    std::function<void()> щелчок = {};
    bool по_умолчанию = false;  // Enter in any text box of the window presses it
    bool отмена = false;        // Escape presses it
    // The boxes this caption names, by name. A label is tied to its one box (its
    // buddy); a button with them is a caption only: it takes no focus, is left out
    // of Tab, reads as text and labels each of its boxes, looking as designed.
    QStringList подпись_для = {};
};

// The same row with what it holds said: `описано(поле(...), "Час начала")`.
inline Элемент описано(Элемент э, const QString& описание) {
    э.описание = описание;
    return э;
}

// The font of every control the table gives no font of its own. The windows are
// laid out in millimetres for it, so it is fixed rather than the desktop's.
QFont шрифт_форм();
// The installed faces that stand in for a designed family (Times New Roman, Arial,
// Courier New), the designed one first, for QFont::setFamilies.
QStringList семейства(const QString& задуманное);

// What a screen reader says a window is: a window the program works in, or a
// dialog that asks or tells something over another window.
enum class Роль_окна { Окно, Диалог };

struct Окно {
    QString имя;
    QString заголовок;
    double ширина = 0, высота = 0;  // client area, mm
    QColor фон = {};
    std::vector<Элемент> элементы = {};
    // Escape closes the window as the frame's close box does (for a window whose
    // only way back is that box).
    bool закрыть_по_escape = false;
    // What the window is for, in a few words, said when it opens; a dialog's is
    // what it asks or tells.
    QString описание = {};
};

// Millimetres to pixels at the DPI of the screen the widget is on (or the primary one).
int пикселей(double мм, const QWidget* на = nullptr);

// Tells screen readers what the window `окно` is and what it is for. A window
// of the program is told so when it is loaded: what it is from its registration,
// what it is for from its table (or its own accessible description).
void описать_окно(QWidget* окно, Роль_окна роль, const QString& описание);

// Builds the window of the table, hidden, with WA_DeleteOnClose set, its click
// handlers, default and cancel buttons connected.
QWidget* построить(const Окно& окно);
// Builds one more control into an already built window, its click handler connected.
QWidget* добавить(QWidget* окно, const Элемент& элемент);

// The windows of the program register their makers by name once at start, with
// what a screen reader is told each window is.
void зарегистрировать(const QString& имя, std::function<QWidget*()> создать,
                      Роль_окна роль = Роль_окна::Окно);
// The open instance, or a new hidden one made from the design ("load").
QWidget* загрузить(const QString& имя);
// The open instance, or nullptr.
QWidget* найти(const QString& имя);
// Loads when needed and shows, on top (one already shown is raised); never a
// second copy.
QWidget* показать(const QString& имя);
// The same for a window that opens over another one: when it opens now (or was
// only loaded, to be filled) it stands in the middle of the open window `над`
// (within the screen); one already shown is only raised, where the user left it.
QWidget* показать_над(const QString& имя, const QString& над);
// Closes and destroys the window if it is open ("unload").
void выгрузить(const QString& имя);
// Names of the windows open now (loaded, shown or not).
std::vector<QString> открытые();

// Runs event code under the click guard: a failure that reaches it unguarded
// shows its number and description and ends the program, so that no exception
// leaves the handler for Qt's event loop.
void выполнить_в_обработчике(const std::function<void()>& обработчик);

// Ends the program after the current event when no window is left open (and no
// message is on screen).
void проверить_окончание();

// Ends the program at once: every window closed, the event loop left.
void закончить_программу(int код = 0);
bool программа_закончена();
// Tests replace what ending means (the default leaves the event loop) and reset the flag.
void при_окончании(std::function<void(int)> что_делать);
// What a window keeps for the rest of the run beyond its own unloading (the menu
// its last command) it forgets when the program ends: `забыть` runs each time.
void забывать_при_окончании(std::function<void()> забыть);
void сбросить_окончание();

}  // namespace формы
