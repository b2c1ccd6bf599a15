#include "app/Console.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstddef>

namespace app {
namespace {
// Writes what the console takes now and drops the rest. A write of at most PIPE_BUF
// into a pipe that polls writable has room; a signal cuts short any other write that
// would wait, as the leave handler does not restart it.
ssize_t WriteWhatFits(void* cookie, const char* data, std::size_t size) {
    const int fd = *static_cast<const int*>(cookie);
    for (std::size_t done = 0; done < size;) {
        pollfd ready{fd, POLLOUT, 0};
        if (::poll(&ready, 1, 0) != 1 || !(ready.revents & POLLOUT))
            break;
        const ssize_t n = ::write(fd, data + done, std::min<std::size_t>(size - done, PIPE_BUF));
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(size);
}

// `fd` lives as long as the stream: the stream is never closed.
std::FILE* Open(int* fd) {
    cookie_io_functions_t functions{};
    functions.write = WriteWhatFits;
    std::FILE* stream = ::fopencookie(fd, "w", functions);
    if (!stream)
        return *fd == STDERR_FILENO ? stderr : stdout;
    std::setvbuf(stream, nullptr, _IOLBF, BUFSIZ);
    return stream;
}
} // namespace

std::FILE* Console::Out() {
    static int fd = STDOUT_FILENO;
    static std::FILE* const stream = Open(&fd);
    return stream;
}

std::FILE* Console::Err() {
    static int fd = STDERR_FILENO;
    static std::FILE* const stream = Open(&fd);
    return stream;
}

} // namespace app
