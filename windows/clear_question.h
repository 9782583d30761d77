#pragma once
// The question Вопрос_удаление, asked before the session log is cleared.

#include <QLabel>
#include <QPushButton>

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна::вопрос_удаление {

inline const формы::Элемент_окна<QLabel> Вопрос{Вопрос_удаление, QStringLiteral("Вопрос")};
inline const формы::Элемент_окна<QPushButton> нет2{Вопрос_удаление, QStringLiteral("нет2")};
inline const формы::Элемент_окна<QPushButton> да2{Вопрос_удаление, QStringLiteral("да2")};

}  // namespace окна::вопрос_удаление
