/*
 * Gives the game named files inside the data folder, built on AtomicFile with a link in a file's
 * place refused. A name is turned into a path by FullPath, which throws on an empty or absolute
 * name or one with a ".." part. WriteAllText also notes its result through NoteWrite, so
 * FailedWrites holds, by name, the failure of files whose latest such write did not succeed. The
 * aside calls answer with a data file name, not a full path, or with "" when nothing was kept.
 */
#include "engine/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/WallClock.h"

namespace engine {

namespace {
struct WriteRecord {
    std::map<std::string, std::string> failed;
};

WriteRecord& Writes() {
    return Engine::Instance().System<WriteRecord>();
}

// A full disk, as a test plays it.
bool DiskFull(const std::string& name, bool keepingAside) {
    if (!Engine::Exists())
        return false;
    const auto& full = Engine::Instance().Config().fullDisk;
    return full && full(name, keepingAside);
}

// Turns a path back into a data file name: "saves/a.json" moved to a full path ending in
// "a.old.json" gives "saves/a.old.json". An empty path, from a failed move, stays empty.
std::string InFolderOf(const std::string& name, const std::filesystem::path& path) {
    return path.empty() ? "" : (std::filesystem::path(name).parent_path() / path.filename()).string();
}
} // namespace

std::string AsideLabel(const std::string& kind) {
    std::string stamp = WallClock::ToIso8601(WallClock::NowSeconds());
    std::replace(stamp.begin(), stamp.end(), ':', '-');
    return kind + "-" + stamp;
}

std::filesystem::path DataFiles::FullPath(const std::string& name) {
    std::filesystem::path rel(name);
    // An absolute path would replace the data folder in the `/` below.
    if (name.empty() || rel.is_absolute())
        throw std::invalid_argument("not a data file name: '" + name + "'");
    // Compared part by part, so "a/../b" is refused but "a..b" is a valid name.
    for (const auto& part : rel)
        if (part == "..")
            throw std::invalid_argument("not a data file name: '" + name + "'");
    return Application::dataFolder() / rel;
}

bool DataFiles::Exists(const std::string& name) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link counts as no file, in line with Read;
    // Occupied says true for it.
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(FullPath(name), ec));
}

bool DataFiles::Occupied(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(FullPath(name), ec));
}

FileRead DataFiles::Read(const std::string& name) {
    return ReadRegularFile(FullPath(name), false);
}

std::optional<std::string> DataFiles::ReadAllText(const std::string& name) {
    return ReadWholeFile(FullPath(name), false);
}

void DataFiles::WriteAllText(const std::string& name, const std::string& text,
                             const std::string& movingAsideTo) {
    try {
        // A file the next start would refuse to read is no save at all: the old one stays.
        if (text.size() > MaxReadBytes)
            throw std::runtime_error("cannot write " + name + ": " + std::to_string(text.size()) +
                                     " bytes, more than the " + std::to_string(MaxReadBytes) +
                                     " a data file is read with");
        const bool full = DiskFull(name, false);
        const std::filesystem::path aside = movingAsideTo.empty() ? "" : FullPath(movingAsideTo);
        detail::WriteFileAtomically(
            FullPath(name), text, [&](const std::filesystem::path& tmp, const std::filesystem::path& target) {
                if (full)
                    throw std::runtime_error("cannot write " + target.string() + ": " +
                                             std::strerror(ENOSPC));
                // ENOENT means there was no old file to move, as on a first write. The old file
                // must go aside before the rename below replaces it.
                if (!aside.empty() && !RenameWithoutReplacing(target, aside) && errno != ENOENT)
                    throw std::runtime_error("cannot move " + target.string() + " aside to " +
                                             aside.string() + ": " + std::strerror(errno));
                std::filesystem::rename(tmp, target);
            });
    } catch (const std::exception& e) {
        NoteWrite(name, e.what());
        throw;
    }
    // An empty failure clears the note of an earlier failed write.
    NoteWrite(name, "");
}

std::uintmax_t DataFiles::AppendLine(const std::string& name, const std::string& line) {
    const auto path = FullPath(name);
    int fd;
    try {
        fd = OpenRegularFileToWrite(path, true);
    } catch (const std::runtime_error&) {
        // The folder is made only when missing: a line is appended for every service call.
        std::error_code ec;
        if (!path.has_parent_path() || std::filesystem::exists(path.parent_path(), ec))
            throw;
        std::filesystem::create_directories(path.parent_path());
        fd = OpenRegularFileToWrite(path, true);
    }
    auto fail = [&](const std::string& why) {
        ::close(fd);
        throw std::runtime_error("cannot append to " + path.string() + ": " + why);
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        fail(std::strerror(errno));
    // A line cut short (a full disk, a kill) is ended first, so that it takes no whole
    // line with it.
    char last = '\n';
    if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1)
        fail(std::strerror(errno));
    // One call with the line and its ends, so the line lands whole without a copy.
    char newline = '\n';
    // After a file ending in "xy" without a newline, "abc" goes out with a newline on both sides,
    // 3 + 2 - 0 = 5 bytes; after a whole line the first part is skipped and 4 bytes go out.
    iovec parts[3] = {{&newline, 1}, {const_cast<char*>(line.data()), line.size()}, {&newline, 1}};
    const int skip = last == '\n' ? 1 : 0;
    const std::size_t size = line.size() + 2 - skip;
    ssize_t n;
    do
        n = ::writev(fd, parts + skip, 3 - skip);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        fail(std::strerror(errno));
    // The part that was written stays; the next call ends it first if it has no newline.
    if (static_cast<std::size_t>(n) != size)
        fail("only part of the line was written");
    // Not through fail, which would close the descriptor a second time.
    if (::close(fd) != 0)
        throw std::runtime_error("cannot append to " + path.string() + ": " + std::strerror(errno));
    return static_cast<std::uintmax_t>(st.st_size) + size;
}

bool DataFiles::Delete(const std::string& name) {
    std::error_code ec;
    return std::filesystem::remove(FullPath(name), ec);
}

bool DataFiles::Move(const std::string& from, const std::string& to) {
    std::error_code ec;
    // Unlike KeepAside, this replaces a file already at `to`.
    std::filesystem::rename(FullPath(from), FullPath(to), ec);
    return !ec;
}

std::string DataFiles::KeepAside(const std::string& name, const std::string& kind) {
    if (DiskFull(name, true))
        return "";
    return InFolderOf(name, MoveAside(FullPath(name), AsideLabel(kind)));
}

std::string DataFiles::KeepCopyAside(const std::string& name, const std::string& kind) {
    if (DiskFull(name, true))
        return "";
    // Both names now lead to one file. WriteAllText then puts a new file under `name` and the old
    // text stays under the other, but AppendLine refuses the file while it has two names.
    return InFolderOf(name, LinkAside(FullPath(name), AsideLabel(kind)));
}

std::string DataFiles::FreeAsideName(const std::string& name, const std::string& kind) {
    // Reserves nothing; when the name is passed as `movingAsideTo` and has been taken since,
    // WriteAllText throws and replaces nothing. The `engine::` is needed, as the member would hide
    // the free function.
    return InFolderOf(name, engine::FreeAsideName(FullPath(name), AsideLabel(kind)));
}

std::string DataFiles::KeepAsideAndDescribe(const std::string& name, const std::string& kind) {
    const std::string keptAs = KeepAside(name, kind);
    return keptAs.empty() ? "it could not be kept aside" : "kept it as " + keptAs;
}

const std::map<std::string, std::string>& DataFiles::FailedWrites() {
    return Writes().failed;
}

void DataFiles::NoteWrite(const std::string& name, const std::string& failure) {
    if (!Engine::Exists())
        return;
    auto& failed = Writes().failed;
    if (failure.empty())
        failed.erase(name);
    else
        failed[name] = failure;
}

} // namespace engine
