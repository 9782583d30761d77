#pragma once
// The main menu Меню: its seven commands, top to bottom.

#include <QPushButton>

#include "forms/control.h"

namespace окна::Меню {

inline const QString имя = QStringLiteral("Меню");
QWidget* создать();

using Кнопка = формы::Элемент_окна<QPushButton>;

inline const Кнопка Удаление1{имя, QStringLiteral("Удаление1")};
inline const Кнопка Тарифы1{имя, QStringLiteral("Тарифы1")};
inline const Кнопка Кредит{имя, QStringLiteral("Кредит")};
inline const Кнопка Старт{имя, QStringLiteral("Старт")};
inline const Кнопка Отчет3{имя, QStringLiteral("Отчет3")};
inline const Кнопка Вызов_справки{имя, QStringLiteral("Вызов_справки")};
inline const Кнопка Выход1{имя, QStringLiteral("Выход1")};

// The menu opens on the command it was last left by, for the window that command
// opened; this makes the next one open, as a run's first does, on "Ввод времени
// работы".
void начать_сначала();

}  // namespace окна::Меню
