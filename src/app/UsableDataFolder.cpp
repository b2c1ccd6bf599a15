#include "app/UsableDataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace app {
namespace {
std::runtime_error Unusable(const std::filesystem::path& folder, const std::string& why) {
    return std::runtime_error("cannot use the data folder " + folder.string() + ": " + why +
                              "; choose another with --data-dir");
}
} // namespace

std::filesystem::path UsableDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw Unusable(folder, "it cannot be made (" + ec.message() + ")");
    // Only a file really made there tells: permissions, a read-only mount and a folder
    // of /proc each refuse in their own way, and some of them not to an access check.
    // Named as the engine's temporaries are, a file left by a kill goes at the next start.
    const std::filesystem::path probe = folder / ("write-check.tmp-" + std::to_string(::getpid()));
    ::unlink(probe.c_str());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw Unusable(folder, std::string("nothing can be written in it (") + std::strerror(errno) + ")");
    ::close(fd);
    ::unlink(probe.c_str());
    return folder;
}

} // namespace app
