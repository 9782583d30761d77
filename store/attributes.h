#pragma once
// What a replaced file keeps besides its bytes: its group, its owner, its
// extended attributes (access control lists among them) and its mode.

#include <sys/stat.h>

namespace хранилище {

// The group first: a member of the file's group may give a file that group
// where the owner cannot be given. Then the owner where it is not the user's
// own, and the extended attributes; attributes the new file got from its
// folder (a default access list) that the old one lacks are removed. False
// where any of them cannot be carried.
bool перенести_владельца_и_атрибуты(const struct stat& о, int старый, int новый);

// The mode, set once the bytes are written: a write by anyone but root clears
// the set-user-id and set-group-id bits, so they are given back only after
// it. Setting it keeps an access list's mask as it was.
bool перенести_права(const struct stat& о, int новый);

}  // namespace хранилище
