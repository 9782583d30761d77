#pragma once
// The one way a file is replaced whole, for the data files and the report's
// table alike: the new contents go to a file of the program's own beside the
// old one, which is synced, closed and renamed over it, and the folder synced.
//
// The order is the argument. Until the rename the old file is untouched, and
// any failure removes the new one (only the file made here is ever removed);
// the rename swaps one whole file for another; from it on the change has
// landed, and the folder's sync after it only makes it last, so its failure
// is no failure of the save. Where the new file could not be what the old one
// was, nothing is made or left, and the caller writes in place instead.

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "store/place.h"

namespace хранилище {

// Replaces the file at `место` (its folder and name as reached). `о` is the old
// file's status and `старый` its descriptor, or nullptr and -1 where there is
// no file yet (the new one gets the rights the umask leaves). `наполнить`
// writes the new contents into the new file's descriptor.
//
// False, with nothing left behind, where a replacement cannot keep the file as
// it was: more hard links than one, a folder that takes no new file or no
// rename (read-only, no right to write, append-only, full), an owner, a group
// or an attribute that cannot be carried, a disk too full for a second copy,
// or a rename that answers EXDEV or EBUSY (a file mounted on its own). Any
// other failure is a Сбой on `место`, and the old file stays.
bool заменить(Место& место, int старый, const struct stat* о,
              const std::function<void(int новый)>& наполнить);

// Removes what saves killed before their rename left in the folder `папка`
// (a descriptor, O_PATH will do): regular files under the program's own pattern
// of temporary names for one of `имена` (store/place.h), and with `только_свои`
// only those of the user's own. Nothing else of anyone's is touched.
void убрать_оставленное(int папка, const std::vector<std::string>& имена, bool только_свои);

}  // namespace хранилище
