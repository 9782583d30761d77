#pragma once
// The question Вопрос_отмена, asked over the report before the last session of
// the log is taken back.

#include <QLabel>
#include <QPushButton>

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна::вопрос_отмена {

inline const формы::Элемент_окна<QLabel> Вопрос{Вопрос_отмена, QStringLiteral("Вопрос")};
inline const формы::Элемент_окна<QPushButton> Нет{Вопрос_отмена, QStringLiteral("Нет")};
inline const формы::Элемент_окна<QPushButton> Да{Вопрос_отмена, QStringLiteral("Да")};

// The question the window asks, from when it opens next (and at once in a window
// already open); screen readers are told it as what the window asks.
void задать(const QString& вопрос);

}  // namespace окна::вопрос_отмена
