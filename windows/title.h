#pragma once
// The title window Титул: its picture and one button.

#include <QPushButton>

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна::титул {

// "Главное меню": on to the main menu.
inline const формы::Элемент_окна<QPushButton> Меню{Титул, QStringLiteral("Меню")};

}  // namespace окна::титул
