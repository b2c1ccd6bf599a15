/*
 * Reads, opens, replaces and sets aside files with POSIX calls, checking what was opened through
 * its descriptor and not by asking about the name again. Reads report their outcome in a FileRead,
 * write functions throw std::runtime_error, and the aside functions give an empty path when they
 * fail. An atomic write runs in a fixed order: new temporary, write, flush, close, commit, folder
 * flush. The temporary's name carries the writer's pid, by which RemoveStaleTemporaries tells a
 * leftover from a write still going on.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {
FileRead Refused(std::string reason) {
    FileRead r;
    r.outcome = FileRead::Outcome::Refused;
    r.reason = std::move(reason);
    return r;
}

std::string Errno(int err) {
    return std::strerror(err);
}

// Closes on every path out; the result of an explicit Close() is the one that counts.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0)
            ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return _fd; }
    void Release() { _fd = -1; }
    int Close() {
        int fd = _fd;
        // Forgotten before the close, so neither the destructor nor a second Close() can close it
        // again, even when this one fails; a second call gives 0.
        _fd = -1;
        return fd < 0 ? 0 : ::close(fd);
    }

private:
    int _fd;
};

constexpr const char* TemporaryMark = ".tmp-";

// "<name>.tmp-<pid>" or "<name>.tmp-<pid>-<n>": the pid of the writer, or 0 when the
// name is not one of ours.
long TemporaryWriter(const std::string& name) {
    // The last mark counts: in "save.json.tmp-412-2" the tail is "412-2", the digits give 412, and
    // "-2" passes as the attempt number.
    auto at = name.rfind(TemporaryMark);
    if (at == std::string::npos || at == 0)
        return 0;
    const std::string tail = name.substr(at + std::strlen(TemporaryMark));
    long pid = 0;
    std::size_t i = 0;
    for (; i < tail.size() && tail[i] >= '0' && tail[i] <= '9' && i < 10; ++i)
        pid = pid * 10 + (tail[i] - '0');
    if (i == 0)
        return 0;
    if (i == tail.size())
        return pid;
    if (tail[i] != '-' || i + 1 == tail.size())
        return 0;
    for (std::size_t j = i + 1; j < tail.size(); ++j)
        if (tail[j] < '0' || tail[j] > '9')
            return 0;
    return pid;
}

bool IsRunning(long pid) {
    if (pid == static_cast<long>(::getpid()))
        return false; // a temporary of ours from before is never in use now
    // Signal 0 delivers nothing and just tests for the process; EPERM means it exists but belongs
    // to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Makes a rename last through a crash, since the new name is stored in the folder, not in the
// file. An empty path means the working folder.
void FlushFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot flush the folder " + folder.string() + ": " + Errno(errno));
    FileDescriptor dir(fd);
    // Some file systems cannot flush a folder at all; that is no failure of this write.
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        throw std::runtime_error("cannot flush the folder " + folder.string() + ": " + Errno(errno));
}
} // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, bool followLinks) {
    // Non-blocking, so a FIFO in the file's place cannot hold the open up.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (!followLinks)
        flags |= O_NOFOLLOW;
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        // A followed link whose target is gone also gives ENOENT, but lstat still finds the link
        // itself.
        if (err == ENOENT && ::lstat(path.c_str(), &st) == 0)
            return Refused("a symbolic link to nothing");
        // ENOTDIR means a file stands where the path needs a folder, so nothing can be there:
        // Missing, like ENOENT.
        if (err == ENOENT || err == ENOTDIR)
            return {};
        if (err == ELOOP && !followLinks)
            return Refused("a symbolic link, not a file");
        return Refused(Errno(err));
    }
    FileDescriptor file(fd);
    struct stat st {};
    // Asked of the open descriptor, so the answer holds for the very file that is read below, even
    // if the name is given to another one meanwhile.
    if (::fstat(file.get(), &st) != 0)
        return Refused(Errno(errno));
    if (S_ISDIR(st.st_mode))
        return Refused("a folder, not a file");
    if (!S_ISREG(st.st_mode))
        return Refused("not a regular file");
    if (static_cast<std::uintmax_t>(st.st_size) > MaxReadBytes)
        return Refused("larger than " + std::to_string(MaxReadBytes) + " bytes");

    FileRead result;
    // The size is just a first guess. A 10-byte file fills the buffer in one read, the buffer
    // grows to 4106, the next read gives 0 and the text is cut back to 10.
    result.text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t have = 0;
    for (;;) {
        if (have == result.text.size()) {
            // The file may have grown since the size was taken.
            if (result.text.size() > MaxReadBytes)
                return Refused("larger than " + std::to_string(MaxReadBytes) + " bytes");
            // The one byte past the limit tells a file of exactly MaxReadBytes, whose next read
            // gives 0, from a longer one, which fills it and is refused on the next turn.
            result.text.resize(std::min(result.text.size() + 4096, MaxReadBytes + 1));
        }
        ssize_t n = ::read(file.get(), result.text.data() + have, result.text.size() - have);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Refused(Errno(errno));
        }
        if (n == 0)
            break;
        have += static_cast<std::size_t>(n);
    }
    result.text.resize(have);
    result.outcome = FileRead::Outcome::Read;
    return result;
}

int OpenRegularFileToWrite(const std::filesystem::path& path, bool append, WritePath whose) {
    const bool ownNameOnly = whose == WritePath::DataFolderFile;
    int flags = O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Append mode can read too, because DataFiles::AppendLine looks at the last byte before it
    // writes. There is no O_TRUNC: the open must not empty a file that the checks below then
    // refuse.
    flags |= append ? O_RDWR | O_APPEND : O_WRONLY;
    if (ownNameOnly)
        flags |= O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
        const int err = errno;
        if (err == ELOOP)
            throw std::runtime_error("cannot write " + path.string() + ": a symbolic link, not a file");
        if (err == EISDIR)
            throw std::runtime_error("cannot write " + path.string() + ": a folder, not a file");
        if (err == ENXIO)
            throw std::runtime_error("cannot write " + path.string() + ": not a regular file");
        throw std::runtime_error("cannot write " + path.string() + ": " + Errno(err));
    }
    FileDescriptor file(fd);
    struct stat st {};
    if (::fstat(file.get(), &st) != 0)
        throw std::runtime_error("cannot write " + path.string() + ": " + Errno(errno));
    if (!S_ISREG(st.st_mode))
        throw std::runtime_error("cannot write " + path.string() + ": not a regular file");
    // A second name may lead anywhere, out of the folder too: what it names is not ours.
    if (ownNameOnly && st.st_nlink > 1)
        throw std::runtime_error("cannot write " + path.string() +
                                 ": a file with more than one name (a hard link)");
    if (!append && ::ftruncate(file.get(), 0) != 0)
        throw std::runtime_error("cannot write " + path.string() + ": " + Errno(errno));
    const int opened = file.get();
    // Without this the destructor would close the descriptor the caller is about to get.
    file.Release();
    return opened;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, bool followLinks) {
    FileRead read = ReadRegularFile(path, followLinks);
    if (!read.IsRead())
        return std::nullopt;
    return std::move(read.text);
}

void WriteFileAtomically(const std::filesystem::path& path, const std::string& text) {
    detail::WriteFileAtomically(path, text,
                                [](const std::filesystem::path& tmp, const std::filesystem::path& target) {
                                    std::filesystem::rename(tmp, target);
                                });
}

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const long writer = TemporaryWriter(it->path().filename().string());
        if (writer <= 0 || IsRunning(writer))
            continue;
        std::error_code kind;
        // is_regular_file looks through a link, so a link to nothing needs the second test; remove
        // takes the link and leaves its target.
        if (!it->is_regular_file(kind) && !it->is_symlink(kind))
            continue;
        std::error_code gone;
        if (std::filesystem::remove(it->path(), gone))
            ++removed;
    }
    return removed;
}

namespace {
// With the label "old", "save.json" becomes "save.old.json" for n = 1 and "save.old-2.json" for n
// = 2.
std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& label, long long n) {
    return file.parent_path() / (file.stem().string() + "." + label +
                                 (n == 1 ? "" : "-" + std::to_string(n)) + file.extension().string());
}

bool Exists(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Tries the names in turn until `place` puts the file under one; it fails with EEXIST
// on a taken name. The names never run out: a folder holds only so many.
std::filesystem::path PlaceAside(const std::filesystem::path& file, const std::string& label,
                                 const std::function<int(const char* from, const char* to)>& place) {
    for (long long n = 1;; ++n) {
        const std::filesystem::path candidate = AsideName(file, label, n);
        if (place(file.c_str(), candidate.c_str()) == 0)
            return candidate;
        // `place` must leave errno as its failing call set it: EEXIST leads to the next name,
        // anything else ends the search with an empty path.
        if (errno != EEXIST)
            return {};
    }
}
} // namespace

bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two say that the file system does not know the flag or the kernel does not know the
    // call; other errors are real failures.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot refuse to replace: look first.
    if (Exists(to)) {
        // Set by hand so both branches report a taken name alike; PlaceAside goes on to the next
        // name only on EEXIST.
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

std::filesystem::path MoveAside(const std::filesystem::path& file, const std::string& label) {
    return PlaceAside(file, label, [](const char* from, const char* to) {
        return RenameWithoutReplacing(from, to) ? 0 : -1;
    });
}

std::filesystem::path LinkAside(const std::filesystem::path& file, const std::string& label) {
    return PlaceAside(file, label, [](const char* from, const char* to) {
        // With flags 0 a symbolic link is itself linked, not what it points to.
        return ::linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
    });
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file, const std::string& label) {
    for (long long n = 1;; ++n)
        if (const auto candidate = AsideName(file, label, n); !Exists(candidate))
            return candidate;
}

namespace detail {
void WriteFileAtomically(const std::filesystem::path& path, const std::string& text,
                         const CommitStep& commit) {
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder);
    // Made new for this write: a file or link already in the temporary's place is
    // never written into.
    std::filesystem::path tmp;
    int fd = -1;
    for (int attempt = 1; fd < 0; ++attempt) {
        tmp = path;
        tmp += TemporaryMark + std::to_string(::getpid());
        if (attempt > 1)
            tmp += "-" + std::to_string(attempt);
        // O_EXCL fails on whatever already has the name, even a link, and the loop then tries
        // "-2", "-3" and on to "-100" before it gives up.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && (errno != EEXIST || attempt >= 100))
            throw std::runtime_error("cannot write " + path.string() + ": " + Errno(errno));
    }
    FileDescriptor file(fd);
    // Takes the error number as an argument because closing and removing may change errno. It
    // always throws, so the code after a call to it is not reached.
    auto fail = [&](const char* step, int err) {
        file.Close();
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        throw std::runtime_error(std::string("cannot ") + step + " " + path.string() + ": " + Errno(err));
    };
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(file.get(), data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("write", errno);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // Must come before the commit: renamed first, the target could name a file whose text had not
    // reached the disk when the machine stopped.
    if (::fsync(file.get()) != 0)
        fail("flush", errno);
    // Close() has already let go of the descriptor, so the Close() inside fail does nothing here.
    if (file.Close() != 0)
        fail("close", errno);
    try {
        commit(tmp, path);
    } catch (...) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        throw;
    }
    // A throw from here comes after the commit, so a plain rename has by then put the new text at
    // `path`.
    FlushFolder(folder);
}
} // namespace detail

} // namespace engine
