/*
 * Gives the window's name and typed handles for its controls, each pairing that name with the
 * control's own. The table in entry.cpp builds the controls under the same handles.
 */
#pragma once
// The entry window Ввод_данных: its controls, in reading order.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "forms/control.h"

namespace окна::Ввод_данных {

// Stays above the handles, which copy it as they are initialised.
inline const QString имя = QStringLiteral("Ввод_данных");
QWidget* создать();

using Кнопка = формы::Элемент_окна<QPushButton>;
using Поле = формы::Элемент_окна<QLineEdit>;

// A caption drawn as a button, hence the type; the table gives it no click handler.
inline const Кнопка День{имя, QStringLiteral("День")};
inline const формы::Элемент_окна<QComboBox> День_недели{имя, QStringLiteral("День_недели")};
inline const Кнопка Время88{имя, QStringLiteral("Время88")};
inline const Поле час_нач{имя, QStringLiteral("час_нач")};
inline const Поле мин_нач{имя, QStringLiteral("мин_нач")};
inline const Поле час_кон{имя, QStringLiteral("час_кон")};
inline const Поле мин_кон{имя, QStringLiteral("мин_кон")};
inline const Кнопка начало{имя, QStringLiteral("начало")};
inline const Кнопка OK{имя, QStringLiteral("OK")};
inline const Кнопка конец{имя, QStringLiteral("конец")};
inline const Кнопка Фигу_вам{имя, QStringLiteral("Фигу_вам")};
inline const Кнопка CommandButton1{имя, QStringLiteral("CommandButton1")};

}  // namespace окна::Ввод_данных
