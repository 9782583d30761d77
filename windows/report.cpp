// The window Отчет11: not laid out yet.

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

QWidget* создать_Отчет11() {
    static const формы::Окно таблица{Отчет11, QStringLiteral("Отчет"), 200, 120, QColor(), {}};
    return формы::построить(таблица);
}

}  // namespace окна
