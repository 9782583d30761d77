#pragma once
// The title window Титул: its picture and one button.

#include <QPushButton>

#include "forms/control.h"

namespace окна::Титул {

inline const QString имя = QStringLiteral("Титул");
QWidget* создать();

// "Главное меню": on to the main menu.
inline const формы::Элемент_окна<QPushButton> Меню{имя, QStringLiteral("Меню")};

}  // namespace окна::Титул
