#include "store/system.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdio>

namespace хранилище::система {

namespace {
// openat() takes its mode as a variadic argument, so it gets a plain wrapper.
int открыть(int папка, const char* имя, int флаги, mode_t права) {
    return ::openat(папка, имя, флаги, права);
}
// And fcntl() takes its argument so.
int замок(int fd, int команда, struct flock* з) {
    return ::fcntl(fd, команда, з);
}
}  // namespace

const Вызовы& настоящие() {
    static const Вызовы в{открыть,      ::pread,     ::pwrite,    ::fstat,        ::fstatat,
                          ::ftruncate,  ::fsync,     ::close,     ::fchmod,       ::fchown,
                          ::faccessat,  ::renameat,  ::unlinkat,  ::readlinkat,   ::lseek,
                          ::flistxattr, ::fgetxattr, ::fsetxattr, ::fremovexattr, замок};
    return в;
}

Вызовы& вызовы() {
    static Вызовы в = настоящие();
    return в;
}

}  // namespace хранилище::система
