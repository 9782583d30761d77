/*
 * Offers the window's builder and typed handles to its controls: the table takes their names from
 * these handles, and создать() fetches the built widgets through them.
 */
#pragma once
// The card value window Ввод_кредита.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "forms/control.h"

namespace окна::Ввод_кредита {

// Stays above the handles, which are initialised from it.
inline const QString имя = QStringLiteral("Ввод_кредита");
QWidget* создать();

inline const формы::Элемент_окна<QLabel> вопр{имя, QStringLiteral("вопр")};
inline const формы::Элемент_окна<QLineEdit> Кредит2{имя, QStringLiteral("Кредит2")};
inline const формы::Элемент_окна<QPushButton> нет{имя, QStringLiteral("нет")};
inline const формы::Элемент_окна<QPushButton> да{имя, QStringLiteral("да")};

}  // namespace окна::Ввод_кредита
