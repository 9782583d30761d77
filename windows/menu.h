#pragma once
// The main menu Меню: its seven commands, top to bottom.

#include <QPushButton>

#include "windows/forms.h"
#include "windows/windows.h"

namespace окна::меню {

using Кнопка = формы::Элемент_окна<QPushButton>;

inline const Кнопка Удаление1{Меню, QStringLiteral("Удаление1")};
inline const Кнопка Тарифы1{Меню, QStringLiteral("Тарифы1")};
inline const Кнопка Кредит{Меню, QStringLiteral("Кредит")};
inline const Кнопка Старт{Меню, QStringLiteral("Старт")};
inline const Кнопка Отчет3{Меню, QStringLiteral("Отчет3")};
inline const Кнопка Вызов_справки{Меню, QStringLiteral("Вызов_справки")};
inline const Кнопка Выход1{Меню, QStringLiteral("Выход1")};

// The menu opens on the command it was last left by, for the window that command
// opened; this makes the next one open, as a run's first does, on "Ввод времени
// работы".
void начать_сначала();

}  // namespace окна::меню
