// The window Вопрос_удаление: not laid out yet.

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна {

QWidget* создать_Вопрос_удаление() {
    static const формы::Окно таблица{Вопрос_удаление, QStringLiteral("Удаление"), 90, 40, QColor(), {}};
    return формы::построить(таблица);
}

}  // namespace окна
