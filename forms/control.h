#pragma once
// The controls of the open windows, reached by name: the typed handles a window's
// header declares its controls with, and the lookups under them. A window's
// header needs only this; the forms layer itself is forms.h.

#include <QString>
#include <QWidget>
#include <utility>

namespace формы {

// The open (loaded) window; failure 51 naming it when it is not open.
QWidget* открытое(const QString& имя);
// Failure 51 for a control that the open window `окно` does not hold.
[[noreturn]] void нет_элемента(const QString& окно, const QString& имя);

// The control named `имя` of the built window `окно` when it is a T, or nullptr.
// By name, then by type: some controls are classes of our own without a meta-object.
template <typename T>
T* найти_элемент(const QWidget* окно, const QString& имя) {
    return окно ? dynamic_cast<T*>(окно->findChild<QWidget*>(имя)) : nullptr;
}

// A named control of an open window; failure 51 naming both when either is missing.
template <typename T>
T* элемент(const QString& окно, const QString& имя) {
    T* э = найти_элемент<T>(открытое(окно), имя);
    if (!э) нет_элемента(окно, имя);
    return э;
}

// A control's name, written once: the window's table builds the control under
// it, and the code module and the tests reach the control through it, typed.
// `окно` refers to the window's own name constant.
template <typename T>
class Элемент_окна {
  public:
    Элемент_окна(const QString& окно, QString имя) : окно_(окно), имя_(std::move(имя)) {}

    const QString& окно() const { return окно_; }
    const QString& имя() const { return имя_; }
    // Where a table row or a lookup wants the name itself.
    operator const QString&() const { return имя_; }

    // The control of the open window; failure 51 when the window or the control is missing.
    T* operator()() const { return элемент<T>(окно_, имя_); }
    // The control in `окно`, a window being built; failure 51 when it is missing.
    T* в(const QWidget* окно) const {
        T* э = найти_элемент<T>(окно, имя_);
        if (!э) нет_элемента(окно_, имя_);
        return э;
    }

  private:
    const QString& окно_;
    QString имя_;
};

}  // namespace формы
