#pragma once
// The words of a failure on a file: which file, what failed and why, the
// folder too where the folder is the cause. A failure keeps the number its
// error has always had.

#include <sys/types.h>

#include <QString>

#include "common/failure.h"

namespace хранилище {

class Место;

// What the program was doing with a file when it failed.
enum class Этап { Открытие, Создание, Чтение, Запись };

// The failure for an operating-system error on a data file: the number the
// error has always had, and a description naming the file, what failed and the
// cause in words, the folder too where the folder is the cause.
[[noreturn]] void бросить_сбой_файла(int код, Место& место, Этап этап);
// A folder, a device or a pipe in the place of a data file.
[[noreturn]] void бросить_не_обычный(const Место& место);
// A write in place that failed and whose undo failed too, or did not read back
// as the old bytes: the file may hold the new bytes or a mix; the message says
// so and names the file where it really lies.
[[noreturn]] void бросить_мог_измениться(const Сбой& сбой_записи, Место& место);

// The name of user `владелец` as the system knows it, or the number.
QString имя_пользователя(uid_t владелец);

}  // namespace хранилище
