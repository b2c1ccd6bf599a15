#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace app {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = folder / FileName;
    // Never through a link, and a FIFO in its place must not hang the start. Reading
    // is enough for the lock, so a read-only lock file still serves.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        _problem = "cannot open " + path.string() + ": " + std::strerror(errno);
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        _problem = path.string() + " is not a regular file";
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            throw std::runtime_error("another game is using the data folder " + folder.string() +
                                     "; close it first, or choose another folder with --data-dir");
        _problem = "cannot lock " + path.string() + ": " + std::strerror(error);
        return;
    }
    _fd = fd;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0)
        ::close(_fd);
}

} // namespace app
