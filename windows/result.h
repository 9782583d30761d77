#pragma once
// The result window Итог: what the session cost and its hours by interval.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна::итог {

using Кнопка = формы::Элемент_окна<QPushButton>;
using Поле = формы::Элемент_окна<QLineEdit>;
using Надпись = формы::Элемент_окна<QLabel>;

inline const Поле Часы{Итог, QStringLiteral("Часы")};
inline const Поле Тариф{Итог, QStringLiteral("Тариф")};
inline const Поле Рубли{Итог, QStringLiteral("Рубли")};
inline const Кнопка Время555{Итог, QStringLiteral("Время555")};
inline const Кнопка CommandButton1{Итог, QStringLiteral("CommandButton1")};
inline const Кнопка Деньги555{Итог, QStringLiteral("Деньги555")};
inline const Кнопка Выход{Итог, QStringLiteral("Выход")};
inline const Поле Осталось_денег{Итог, QStringLiteral("Осталось_денег")};
inline const Кнопка Осталось555{Итог, QStringLiteral("Осталось555")};
inline const Надпись Label1{Итог, QStringLiteral("Label1")};
// The intervals: a drop-down of five columns under the five headings below.
inline const формы::Элемент_окна<QComboBox> ИнтВремя1{Итог, QStringLiteral("ИнтВремя1")};
inline const Надпись Label3{Итог, QStringLiteral("Label3")};
inline const Надпись Label4{Итог, QStringLiteral("Label4")};
inline const Надпись Label7{Итог, QStringLiteral("Label7")};
inline const Надпись Label6{Итог, QStringLiteral("Label6")};
inline const Надпись Label5{Итог, QStringLiteral("Label5")};
inline const Кнопка CommandButton2{Итог, QStringLiteral("CommandButton2")};
inline const Кнопка CommandButton3{Итог, QStringLiteral("CommandButton3")};

}  // namespace окна::итог
