#pragma once
// What screen readers are told about the forms' controls beyond what Qt tells them
// by itself: what each window is, which buttons are only captions of the boxes
// under them, and drop-down lists named by what they hold. The forms layer marks
// the controls; the reader asks Qt, which asks here first.

#include <QAccessible>
#include <QStringList>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace формы::доступность {

// The window is read as `роль` (QAccessible::Window or QAccessible::Dialog).
void окно(QWidget* окно, QAccessible::Role роль);

// The button is read as the text of a caption of the boxes named `поля` in its
// window: a label for each of them, with nothing to press.
void подпись(QWidget* кнопка, const QStringList& поля);

// The label is the text of its window, which the window's description says: a
// reader is told it belongs to the window, so that it says the text once, with
// the window, and not again as a label found in it.
void текст_окна(QWidget* надпись);

// The drop-down list is named by its accessible name and has its text as its
// value; Qt's own says the text twice on Linux and loses the name. A list of
// columns has as its value the row it stands on, as the model describes the
// row (the row's vertical header), and offers that as its text.
void список(QComboBox* список);

// The box is read whole: its text is one run of attributes from the first
// character to the last. Qt's own reports an empty run at every character, and a
// reader that splits the text on runs loses the last character of the value.
// Every line edit is read so; this drops an interface Qt made for `поле` before.
void поле(QLineEdit* поле);

// Runs `что`, which only selects or deselects text of `поле`, without telling
// screen readers of the change: for the selection Qt sets by itself as the box
// gains or loses the focus, which a reader would otherwise announce apart from
// the box ("Текст не выделен" on every Tab).
void молча(QLineEdit* поле, const std::function<void()>& что);

// The same for a box not built by the forms (one of Qt's dialogs): the
// selection Qt sets and clears as the focus comes and goes is made silently.
void молча_при_фокусе(QLineEdit* поле);

// Sends screen readers an event of the forms' own (and the listener below).
void сообщить(QAccessibleEvent* событие);

// Every event the forms send screen readers of their own (beyond Qt's) also
// goes to `слушатель`, for tests, where no reader is there to take it; an empty
// function stops that.
void слушать(std::function<void(QAccessibleEvent*)> слушатель);

}  // namespace формы::доступность
