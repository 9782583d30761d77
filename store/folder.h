#pragma once
// One copy of the program per card's data. The running copy holds a kernel
// lock (flock) on its working folder, on the real folder of every data file
// reached through a symbolic link, and on every data file there is, for as
// long as it runs. The kernel drops the locks when the process ends, however
// it ends, so nothing is left behind that could keep the next start from
// running; and a second copy that comes to the same files by another folder,
// a link or a hard link finds one of them taken.

#include <QString>

#include "store/place.h"

namespace хранилище {

enum class Замок {
    Взят,   // this copy holds the data
    Занят,  // another copy holds it: this one must end without touching the files
    Нет,    // the file system gives no locks: the copy runs as it would without
};

struct Занятие {
    Замок замок = Замок::Нет;
    QString папка;  // where the other copy works, for the user (Занят)
};

// Takes the working folder's data for this process. Once taken, temporary
// files that an earlier copy left in a folder taken (by their own pattern of
// names, see store/place.h) are cleared.
Занятие занять_рабочую_папку();
// Gives it up again (tests take and give up folders in one process).
void освободить_рабочую_папку();

// While the folder is taken: a data file the store opens or replaces that this
// copy does not hold yet (made since the start, or new from a save) is locked
// too. A file that another copy holds (a hard link to its files made
// meanwhile) fails with 70 naming the file.
void держать_файл(Место& место);

}  // namespace хранилище
