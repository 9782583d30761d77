#pragma once
// What screen readers are told about the forms' controls beyond what Qt tells them
// by itself: what each window is, which buttons are only captions of the boxes
// under them, and drop-down lists named by what they hold. The forms layer marks
// the controls; the reader asks Qt, which asks here first.

#include <QAccessible>
#include <QStringList>

class QComboBox;
class QWidget;

namespace формы::доступность {

// The window is read as `роль` (QAccessible::Window or QAccessible::Dialog).
void окно(QWidget* окно, QAccessible::Role роль);

// The button is read as the text of a caption of the boxes named `поля` in its
// window: a label for each of them, with nothing to press.
void подпись(QWidget* кнопка, const QStringList& поля);

// The drop-down list is named by its accessible name and has its text as its
// value; Qt's own says the text twice on Linux and loses the name.
void список(QComboBox* список);

}  // namespace формы::доступность
