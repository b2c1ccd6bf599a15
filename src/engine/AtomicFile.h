#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// No file the game reads is anywhere near this; a bigger one is damage (or a
// device such as /dev/zero in its place).
inline constexpr std::size_t MaxReadBytes = 16u << 20;

// What a read found: the text, no file at all, or a file the game will not read
// (not a regular file, too big, a link where none may be, an I/O error).
struct FileRead {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    std::string text;   // when Read
    std::string reason; // when Refused

    bool IsRead() const { return outcome == Outcome::Read; }
    bool IsRefused() const { return outcome == Outcome::Refused; }
};

// Reads a regular file of at most MaxReadBytes whole. A FIFO or device never blocks
// the read. With `followLinks` false a symbolic link in the file's place is refused.
FileRead ReadRegularFile(const std::filesystem::path& path, bool followLinks = true);

// The text of a readable regular file, or nothing (missing or refused alike).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, bool followLinks = true);

// Whose path a write takes: a file of the data folder is written only under its own
// single name; a path the user named (a screenshot) is written where its links lead.
enum class WritePath { DataFolderFile, NamedByUser };

// Opens a regular file to write, made when missing. A FIFO, device or folder is refused
// without blocking. A data-folder file is opened as every one is: a link in its place is
// refused, not followed, and so is a file with more than one name (a hard link). With
// `append` writes go to its end; else it is emptied (only once it is known to be a regular
// file). Gives the descriptor; throws std::runtime_error saying why it cannot.
int OpenRegularFileToWrite(const std::filesystem::path& path, bool append,
                           WritePath whose = WritePath::DataFolderFile);

// Whole-file text I/O. A write goes to a temporary file beside the target, made
// new for this write, flushed to disk and renamed over the target; the folder is
// flushed after the rename. A crash leaves the old file or the new one, never half
// of either. The rename replaces a link in the target's place; it never writes
// through one. Throws std::runtime_error saying what failed.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& text);

// Removes the temporaries that writes cut short by a kill left in `folder`; those
// of a writer that is still running are left alone. Says how many went.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// Renames `file` (whatever it is: a file, a folder, a link) to a free name beside
// it, "<stem>.<label><extension>", then "<stem>.<label>-2<extension>" and on without
// end; a name taken meanwhile is never replaced. Gives the new path, or an empty one
// when it could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file, const std::string& label);

// The same names, given to a second link of `file` (not a folder), which itself stays
// where it is. Gives the new path, or an empty one.
std::filesystem::path LinkAside(const std::filesystem::path& file, const std::string& label);

// The first of those names that is free now.
std::filesystem::path FreeAsideName(const std::filesystem::path& file, const std::string& label);

// Renames `from` to `to` unless something is at `to`; says whether it was renamed.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

namespace detail {
// The same write with the final step given; tests use it to stop before the rename.
using CommitStep =
    std::function<void(const std::filesystem::path& temporary, const std::filesystem::path& target)>;
void WriteFileAtomically(const std::filesystem::path& path, const std::string& text,
                         const CommitStep& commit);
} // namespace detail

} // namespace engine
