#pragma once
// The file system calls the store makes, all through one table. The program uses
// the C library's own; the fault tests put theirs in, to make any one call fail
// or stop short, or the process die around it.

#include <sys/stat.h>
#include <sys/types.h>

namespace хранилище::система {

struct Вызовы {
    int (*open)(const char* путь, int флаги, mode_t права);
    ssize_t (*pread)(int fd, void* буфер, size_t сколько, off_t где);
    ssize_t (*pwrite)(int fd, const void* буфер, size_t сколько, off_t где);
    int (*fstat)(int fd, struct stat* о);
    int (*ftruncate)(int fd, off_t длина);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*fchmod)(int fd, mode_t права);
    int (*fchown)(int fd, uid_t владелец, gid_t группа);
    int (*access)(const char* путь, int что);
    int (*rename)(const char* откуда, const char* куда);
    int (*unlink)(const char* путь);
    char* (*realpath)(const char* путь, char* куда);
};

// The C library's calls.
const Вызовы& настоящие();
// What the store calls now: the C library's, unless a test has put others in.
Вызовы& вызовы();

}  // namespace хранилище::система
