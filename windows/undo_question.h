#pragma once
// The question Вопрос_отмена, asked over the report before the last session of
// the log is taken back.

#include <QLabel>
#include <QPushButton>

#include "forms/control.h"

namespace окна::Вопрос_отмена {

inline const QString имя = QStringLiteral("Вопрос_отмена");
QWidget* создать();

inline const формы::Элемент_окна<QLabel> Вопрос{имя, QStringLiteral("Вопрос")};
inline const формы::Элемент_окна<QPushButton> Нет{имя, QStringLiteral("Нет")};
inline const формы::Элемент_окна<QPushButton> Да{имя, QStringLiteral("Да")};

// Puts the question in the window, loading it when it is not open, for it to be
// shown next; screen readers are told it as what the window asks. The window
// holds it until it is unloaded.
void задать(const QString& вопрос);

}  // namespace окна::Вопрос_отмена
