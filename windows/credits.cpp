// The window Права: not laid out yet.

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

QWidget* создать_Права() {
    static const формы::Окно таблица{Права, QStringLiteral("Лицензия"), 131.2, 42.1, QColor("#80FF80"), {}};
    return формы::построить(таблица);
}

}  // namespace окна
