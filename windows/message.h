#pragma once
// Every message of the program: its text, an OK button only, no icon, caption "Vremiks".

#include <QString>
#include <functional>

namespace формы {

// Shows the box and waits for OK. The program does not end while a box is up.
void сообщить(const QString& текст);
bool сообщение_на_экране();

// Tests answer messages without a person: `ответчик` receives each text instead
// of a box. An empty function restores the real box.
void установить_ответчик(std::function<void(const QString&)> ответчик);

}  // namespace формы
