// The window Ввод_данных: not laid out yet.

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

QWidget* создать_Ввод_данных() {
    static const формы::Окно таблица{Ввод_данных, QStringLiteral("Введите время работы."), 83, 91, QColor("#E0E0E0"), {}};
    return формы::построить(таблица);
}

}  // namespace окна
