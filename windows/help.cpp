// The window Справка: not laid out yet.

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

QWidget* создать_Справка() {
    static const формы::Окно таблица{Справка, QStringLiteral("Справка"), 147.6, 126.5, QColor(), {}};
    return формы::построить(таблица);
}

}  // namespace окна
