// The window Итог: not laid out yet.

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

QWidget* создать_Итог() {
    static const формы::Окно таблица{Итог, QStringLiteral("Вы проработали:"), 120, 110, QColor("#80FF80"), {}};
    return формы::построить(таблица);
}

}  // namespace окна
