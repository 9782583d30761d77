#include "store/system.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace хранилище::система {

namespace {
// open() takes its mode as a variadic argument, so it gets a plain wrapper.
int открыть(const char* путь, int флаги, mode_t права) {
    return ::open(путь, флаги, права);
}
}  // namespace

const Вызовы& настоящие() {
    static const Вызовы в{открыть,  ::pread,  ::pwrite, ::fstat,  ::ftruncate, ::fsync,   ::close,
                          ::fchmod, ::fchown, ::access, ::rename, ::unlink,    ::realpath};
    return в;
}

Вызовы& вызовы() {
    static Вызовы в = настоящие();
    return в;
}

}  // namespace хранилище::система
