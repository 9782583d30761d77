// The window Ввод_кредита: not laid out yet.

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

QWidget* создать_Ввод_кредита() {
    static const формы::Окно таблица{Ввод_кредита, QStringLiteral("Введите стоимость карты"), 90, 50, QColor(), {}};
    return формы::построить(таблица);
}

}  // namespace окна
