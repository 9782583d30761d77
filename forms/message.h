#pragma once
// Every message of the program: its text, an OK button only, no icon, caption "Vremiks".

#include <QString>
#include <functional>

class QWidget;

namespace формы {

// Shows the box and waits for OK. The program does not end while a box is up.
void сообщить(const QString& текст);
bool сообщение_на_экране();

// What runs once the last box on screen is closed: the forms layer checks there
// whether a window is left, since a box shown with no window behind it keeps the
// program alive only while it is up.
void после_сообщений(std::function<void()> что_делать);

// Tests answer messages without a person: `ответчик` receives each text instead
// of a box. An empty function restores the real box.
void установить_ответчик(std::function<void(const QString&)> ответчик);

// The desktop's own dialog for the file to save into, over the window `над`,
// proposing the file `предложено`; the path chosen, or an empty text when the
// user gave up.
QString выбрать_файл_для_записи(QWidget* над, const QString& заголовок, const QString& предложено,
                                const QString& фильтр);

// Tests choose the file without a person: `выбор` gets the dialog's caption and
// the file proposed and answers with the path (empty: given up). An empty
// function restores the real dialog.
void установить_выбор_файла(
    std::function<QString(const QString& заголовок, const QString& предложено)> выбор);

}  // namespace формы
