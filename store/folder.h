#pragma once
// One copy of the program per card's data, and only the card's writers decide
// which. The running copy holds a kernel lock (an open-file-description write
// lock, fcntl F_OFD_SETLK) for as long as it runs on:
// - a lock file of the program's own, `.vremiks-writers.lock`, in its working
//   folder and in the real folder of every data file reached through a link,
//   made before any data file with the data files' owner and group and no
//   access for others, so that no one but the card's writers can open it;
// - every data file the user may write, opened for writing, so that a copy
//   coming to the same files through hard links from another folder finds
//   them taken; files made or replaced later are locked as they come.
// A write lock needs a descriptor open for writing, so someone who may only
// read cannot hold one; and a read lock of such a reader on a data file is
// told apart from another copy's and passed by, so he cannot block one
// either. The contents of the lock file never matter and the kernel drops the
// locks when the process ends, however it ends: nothing is left to go stale.

#include <QString>

#include "store/place.h"

namespace хранилище {

enum class Замок {
    Взят,           // this copy holds the data
    Занят,          // another copy holds it: this one must end without touching the files
    Нет,            // the file system gives no locks: the copy runs as it would without
    Только_чтение,  // the user may not write the card's data: the copy only reads
};

struct Занятие {
    Замок замок = Замок::Нет;
    // Where the other copy works (Занят), or the folder of the data that may
    // not be written (Только_чтение), for the user.
    QString папка;
};

// The lock file's name, beside the data.
inline constexpr const char* имя_замка = ".vremiks-writers.lock";

// Takes the working folder's data for this process. Once taken, temporary
// files that an earlier copy left beside the data files in a folder whose lock
// file is held (by their own pattern of names, see store/place.h) are cleared,
// beside the real names of files reached through links too.
Занятие занять_рабочую_папку();
// Gives it up again (tests take and give up folders in one process).
void освободить_рабочую_папку();

// While the folder is taken: a data file the store opens or replaces that this
// copy does not hold yet (made since the start, or new from a save) is locked
// too. A file that another copy holds (a hard link to its files made
// meanwhile) fails with 70 naming the file.
void держать_файл(Место& место);

// In a copy that only reads (Замок::Только_чтение), every change of a data
// file is refused before anything is written: failure 70 naming the file and
// saying why. Elsewhere nothing.
void проверить_запись(const Место& место);

// Whether another copy of the program holds the file open on `fd`: it stands
// behind a write lock of the kind the copies take (one that belongs to an open
// file description). Another program's lock on it (a spreadsheet that holds
// the file it shows locks it with a lock of its process) is none of a copy's.
bool держит_другая_копия(int fd);

}  // namespace хранилище
