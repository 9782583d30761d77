#pragma once
// The program's own libraries (vremiks-*.so), each loaded when what it holds is
// first needed, so that the start does without them. A library is looked for
// beside the program (as in the build folder), then where installing puts it
// (lib/vremiks under the prefix, relative to the installed program).

#include <QString>

namespace библиотеки {

// Where the library file `имя` is looked for now: beside the program, else in
// the installed folder, or in the folder given to указать_папку.
QString путь(const QString& имя);

// Loads the library (everything resolved now) and gives its symbol `вход`. A
// failure (Сбой) when the file is missing, is not a whole library for this
// machine, cannot be loaded or lacks the symbol. A library once loaded stays.
void* загрузить(const QString& файл, const char* вход);

// Looks for the libraries in this folder only (the tests and the benchmarks,
// whose binaries live elsewhere in the build folder); empty restores the search.
void указать_папку(const QString& папка);

}  // namespace библиотеки
