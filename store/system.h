#pragma once
// The file system calls the store makes, all through one table. The program uses
// the C library's own; the fault tests put theirs in, to make any one call fail
// or stop short, or the process die around it. Names are taken relative to a
// folder's descriptor (AT_FDCWD for the working folder), so that no path length,
// no bytes of a folder's name and no folder renamed meanwhile matter.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace хранилище::система {

struct Вызовы {
    int (*openat)(int папка, const char* имя, int флаги, mode_t права);
    ssize_t (*pread)(int fd, void* буфер, size_t сколько, off_t где);
    ssize_t (*pwrite)(int fd, const void* буфер, size_t сколько, off_t где);
    int (*fstat)(int fd, struct stat* о);
    int (*fstatat)(int папка, const char* имя, struct stat* о, int флаги);
    int (*ftruncate)(int fd, off_t длина);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*fchmod)(int fd, mode_t права);
    int (*fchown)(int fd, uid_t владелец, gid_t группа);
    int (*faccessat)(int папка, const char* имя, int что, int флаги);
    int (*renameat)(int из_папки, const char* откуда, int в_папку, const char* куда);
    int (*unlinkat)(int папка, const char* имя, int флаги);
    ssize_t (*readlinkat)(int папка, const char* имя, char* куда, size_t сколько);
    off_t (*lseek)(int fd, off_t где, int откуда);
    ssize_t (*flistxattr)(int fd, char* имена, size_t сколько);
    ssize_t (*fgetxattr)(int fd, const char* имя, void* значение, size_t сколько);
    int (*fsetxattr)(int fd, const char* имя, const void* значение, size_t сколько, int флаги);
    int (*fremovexattr)(int fd, const char* имя);
    // fcntl() with a lock (F_OFD_SETLK, F_OFD_GETLK).
    int (*fcntl_замок)(int fd, int команда, struct flock* замок);
};

// The C library's calls.
const Вызовы& настоящие();
// What the store calls now: the C library's, unless a test has put others in.
Вызовы& вызовы();

}  // namespace хранилище::система
