#pragma once
// Every message of the program: its text, an OK button only, no icon, caption "Vremiks".

#include <QString>
#include <functional>

class QFileDialog;
class QLocale;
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

// The dialog выбрать_файл_для_записи shows, built and not yet shown: Qt's own
// where the desktop offers none, in the user's language, opening in the folder
// of `предложено` with its name typed in, saying that folder to a screen reader,
// adding ".csv" to a name typed without an extension, and asking before a file
// that exists is replaced. The caller owns it.
QFileDialog* диалог_записи(QWidget* над, const QString& заголовок, const QString& предложено,
                           const QString& фильтр);

// The path with "." and `расширение` added where the file's name has no
// extension of its own: "мой-отчет" becomes "мой-отчет.csv", "мой." becomes
// "мой.csv", "отчет.txt" stays as it is. The report is saved under this name.
QString с_расширением(const QString& путь, const QString& расширение);

// Qt's own texts, those of its dialogs (the file dialog's captions and its
// question before a file is replaced), in the language of `локаль`, from Qt's
// translations; where Qt has none for it they stay English. The program's own
// captions stay as they are, the message box's "OK" among them.
void перевести_диалоги_qt(const QLocale& локаль);

// Tests choose the file without a person: `выбор` gets the dialog's caption and
// the file proposed and answers with the path (empty: given up), which gets the
// extension the dialog adds. An empty function restores the real dialog.
void установить_выбор_файла(
    std::function<QString(const QString& заголовок, const QString& предложено)> выбор);

}  // namespace формы
