#pragma once
// The folder the program keeps its data in. Started from a terminal it is the
// current folder. Started from the desktop's menu (the launcher entry passes
// --from-menu) it is a folder of the program's own, vremiks in the user's data
// folder (XDG_DATA_HOME, by default ~/.local/share), made at the first start;
// unless the data files are already in the home folder, where earlier versions
// kept them from the menu: a user who has them there keeps working with them.

#include <QString>
#include <QStringList>

namespace приложение {

// The option of the launcher entry.
inline constexpr char из_меню[] = "--from-menu";

struct Выбор_папки {
    QString папка;         // where the data files are or will be
    bool создать = false;  // it may not exist yet and is made
};

// The choice for a start from the menu, by the environment's HOME and
// XDG_DATA_HOME values and what the folders hold; nothing is touched.
Выбор_папки папка_для_меню(const QString& дом, const QString& xdg_data_home);

// True when the arguments (without the program's own name) hold the launcher's option.
bool запущена_из_меню(const QStringList& аргументы);

// Makes the chosen folder the working directory for a start from the menu (made
// first where needed, readable by the user alone); a start from a terminal
// keeps the current one. Where the folder cannot be made or entered, tells the
// user why and gives false: the program ends without touching any file.
bool войти_в_папку_данных(bool из_меню_запущена);

}  // namespace приложение
