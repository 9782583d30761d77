#pragma once
// Writing where the old bytes lie, for a file that cannot be replaced (a
// second hard link, a file mounted on its own, a folder that takes no new
// file) and for the log's new record. What the write covers is read first, so
// that a write that fails part way is undone before the failure is reported:
// the old bytes and the old length back, read again to see that they are.
// Where they cannot be put back, the failure says the file may have changed
// and names it; every other failure still means the file is as it was.

#include <cstdint>
#include <span>
#include <vector>

#include "store/bytes.h"
#include "store/place.h"

namespace хранилище {

// The log's slots at `начало` on the descriptor `fd`, open for writing. Its
// undo may fail quietly: the slots lie past the counter, where no reader looks.
void дописать_на_месте(int fd, std::int64_t начало, std::span<const std::uint8_t> слоты,
                       Место& место);

// A save written in place: the file at `место` opened for writing (made, with
// `создать`), the edits written, the file cut to `длина` where that is not -1,
// the mode given back where the write cleared the set-id bits, then synced
// and read back.
void править_на_месте(Место& место, bool создать, const std::vector<Правка>& правки,
                      std::int64_t длина = -1);

}  // namespace хранилище
