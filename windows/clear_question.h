#pragma once
// The question Вопрос_удаление, asked before the session log is cleared.

#include <QLabel>
#include <QPushButton>

#include "forms/control.h"

namespace окна::Вопрос_удаление {

inline const QString имя = QStringLiteral("Вопрос_удаление");
QWidget* создать();

inline const формы::Элемент_окна<QLabel> Вопрос{имя, QStringLiteral("Вопрос")};
inline const формы::Элемент_окна<QPushButton> нет2{имя, QStringLiteral("нет2")};
inline const формы::Элемент_окна<QPushButton> да2{имя, QStringLiteral("да2")};

}  // namespace окна::Вопрос_удаление
