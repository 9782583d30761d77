#pragma once
// The card value window Ввод_кредита.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна::ввод_кредита {

inline const формы::Элемент_окна<QLabel> вопр{Ввод_кредита, QStringLiteral("вопр")};
inline const формы::Элемент_окна<QLineEdit> Кредит2{Ввод_кредита, QStringLiteral("Кредит2")};
inline const формы::Элемент_окна<QPushButton> нет{Ввод_кредита, QStringLiteral("нет")};
inline const формы::Элемент_окна<QPushButton> да{Ввод_кредита, QStringLiteral("да")};

}  // namespace окна::ввод_кредита
