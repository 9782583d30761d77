// The window Тарифы: not laid out yet.

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

QWidget* создать_Тарифы() {
    static const формы::Окно таблица{Тарифы, QStringLiteral("Ввод тарифов"), 120, 150, QColor("#FFFFC0"), {}};
    return формы::построить(таблица);
}

}  // namespace окна
