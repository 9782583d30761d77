#pragma once
// The credits window Права: one label, no buttons.

#include <QLabel>

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна::права {

inline const формы::Элемент_окна<QLabel> L{Права, QStringLiteral("L")};

}  // namespace окна::права
