#pragma once
// A file of the user's written whole: the report's table. It is reached the
// way the data files are (store/place.h) and replaced by the same path
// (store/replace.h), in place where that cannot keep the file as it was; no
// data file of any card is ever written this way.

#include <QString>
#include <cstdint>
#include <span>
#include <string>

namespace хранилище {

struct Записано {
    // The file the name led to is a data file: nothing was written.
    bool файл_данных = false;
    // The file really written (or refused): its real folder and its name there.
    QString путь;
};

// Puts `байты` into the file `путь` (any folder), replacing it whole. Links on
// the way and at the end are followed as the data files' are (another user's
// in a folder others may write are refused), so a link stays a link. The file
// the name leads to is refused, with nothing written, where it is named as a
// data file (Money.dat, Result.dat, Tariff.dat in any folder, whatever the
// letter case), is the very file one of the working folder's data files is,
// or is held by another copy of the program. An existing file must be a
// regular one that may be written; it keeps its mode, group, owner and
// attributes where the user may give them. Temporary files an earlier save of
// this name left (killed before its rename) are removed first: only the
// program's own pattern for the name, only regular files of the user's. A
// failure is a numbered Сбой and leaves the old file, or no file, as it was.
Записано записать_целиком(const std::string& путь, std::span<const std::uint8_t> байты);

// Whether `путь` is named as one of the program's data files (in any folder,
// whatever the letter case).
bool файл_данных(const std::string& путь);

}  // namespace хранилище
