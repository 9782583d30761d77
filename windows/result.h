/*
 * Gives other code typed handles to the window's controls, so that a button, line edit, label or
 * drop-down is reached as its own Qt class without a cast. Each handle pairs the window's name
 * with one control's name.
 */
#pragma once
// The result window Итог: what the session cost and its hours by interval.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "forms/control.h"

namespace окна::Итог {

// Must stay above the handles: each reads it in its own initializer, and inline variables defined
// in this order are initialized in this order.
inline const QString имя = QStringLiteral("Итог");
QWidget* создать();

using Кнопка = формы::Элемент_окна<QPushButton>;
using Поле = формы::Элемент_окна<QLineEdit>;
using Надпись = формы::Элемент_окна<QLabel>;

// The literal, not the C++ identifier, carries the control's name at run time, so the compiler
// does not notice when the two drift apart.
inline const Поле Часы{имя, QStringLiteral("Часы")};
inline const Поле Тариф{имя, QStringLiteral("Тариф")};
inline const Поле Рубли{имя, QStringLiteral("Рубли")};
inline const Кнопка Время555{имя, QStringLiteral("Время555")};
inline const Кнопка CommandButton1{имя, QStringLiteral("CommandButton1")};
inline const Кнопка Деньги555{имя, QStringLiteral("Деньги555")};
inline const Кнопка Выход{имя, QStringLiteral("Выход")};
inline const Поле Осталось_денег{имя, QStringLiteral("Осталось_денег")};
inline const Кнопка Осталось555{имя, QStringLiteral("Осталось555")};
inline const Надпись Label1{имя, QStringLiteral("Label1")};
// The intervals: a drop-down of five columns under the five headings below.
inline const формы::Элемент_окна<QComboBox> ИнтВремя1{имя, QStringLiteral("ИнтВремя1")};
// The headings' numbers run 3, 4, 7, 6, 5, so a column's label cannot be found by counting up from
// Label3.
inline const Надпись Label3{имя, QStringLiteral("Label3")};
inline const Надпись Label4{имя, QStringLiteral("Label4")};
inline const Надпись Label7{имя, QStringLiteral("Label7")};
inline const Надпись Label6{имя, QStringLiteral("Label6")};
inline const Надпись Label5{имя, QStringLiteral("Label5")};
inline const Кнопка CommandButton2{имя, QStringLiteral("CommandButton2")};
inline const Кнопка CommandButton3{имя, QStringLiteral("CommandButton3")};

}  // namespace окна::Итог
