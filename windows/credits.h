#pragma once
// The credits window Права: one label, no buttons.

#include <QLabel>

#include "forms/control.h"

namespace окна::Права {

inline const QString имя = QStringLiteral("Права");
QWidget* создать();

inline const формы::Элемент_окна<QLabel> L{имя, QStringLiteral("L")};

}  // namespace окна::Права
