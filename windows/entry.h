#pragma once
// The entry window Ввод_данных: its controls, in reading order.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна::ввод_данных {

using Кнопка = формы::Элемент_окна<QPushButton>;
using Поле = формы::Элемент_окна<QLineEdit>;

inline const Кнопка День{Ввод_данных, QStringLiteral("День")};
inline const формы::Элемент_окна<QComboBox> День_недели{Ввод_данных, QStringLiteral("День_недели")};
inline const Кнопка Время88{Ввод_данных, QStringLiteral("Время88")};
inline const Поле час_нач{Ввод_данных, QStringLiteral("час_нач")};
inline const Поле мин_нач{Ввод_данных, QStringLiteral("мин_нач")};
inline const Поле час_кон{Ввод_данных, QStringLiteral("час_кон")};
inline const Поле мин_кон{Ввод_данных, QStringLiteral("мин_кон")};
inline const Кнопка начало{Ввод_данных, QStringLiteral("начало")};
inline const Кнопка OK{Ввод_данных, QStringLiteral("OK")};
inline const Кнопка конец{Ввод_данных, QStringLiteral("конец")};
inline const Кнопка Фигу_вам{Ввод_данных, QStringLiteral("Фигу_вам")};
inline const Кнопка CommandButton1{Ввод_данных, QStringLiteral("CommandButton1")};

}  // namespace окна::ввод_данных
