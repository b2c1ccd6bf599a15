#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace app {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The folder itself, not a file in it: whatever lies in the folder (a link, a FIFO,
    // a file nobody may open) cannot take the lock's place.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        _problem = "cannot open " + folder.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            throw std::runtime_error("another game is using the data folder " + folder.string() +
                                     "; close it first, or choose another folder with --data-dir");
        _problem = "cannot lock " + folder.string() + ": " + std::strerror(error);
        return;
    }
    _fd = fd;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0)
        ::close(_fd);
}

} // namespace app
