#pragma once
// Every message of the program: its text, an OK button only, no icon, caption "Vremiks".

#include <QString>
#include <functional>

namespace формы {

void сообщить(const QString& текст);

// Tests answer messages without a person: `ответчик` receives each text instead
// of a box. An empty function restores the real box.
void установить_ответчик(std::function<void(const QString&)> ответчик);

}  // namespace формы
