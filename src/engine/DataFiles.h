#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/AtomicFile.h"

namespace engine {

// Whole files in the app's data folder, by a relative name ("data.json").
// Names that would leave the folder (absolute, "..") are refused with
// std::invalid_argument. Every write replaces the file atomically. A data file is
// read only when it is a regular file of a bounded size and not a link.
class DataFiles {
public:
    static std::filesystem::path FullPath(const std::string& name);
    static bool Exists(const std::string& name);
    // Whether anything at all is in that file's place (a file, a folder, a link...).
    static bool Occupied(const std::string& name);
    static FileRead Read(const std::string& name);
    // The text, or nothing when the file is missing or refused.
    static std::optional<std::string> ReadAllText(const std::string& name);
    // Throws std::runtime_error when the write failed; the old file is then left whole.
    // Text longer than MaxReadBytes, which could not be read back, is refused so. With
    // `movingAsideTo`, what is in the file's place (a folder, which no write replaces) is
    // moved to that name once the new text is on disk, just before it takes the place.
    static void WriteAllText(const std::string& name, const std::string& text,
                             const std::string& movingAsideTo = "");
    // Appends one line in one write (event logs); refuses anything but a regular
    // file of one name, a link included. A last line left without its end (a write cut
    // short) is ended first, so the new line stands on its own. Gives the file's size
    // after the line; throws on failure.
    static std::uintmax_t AppendLine(const std::string& name, const std::string& line);
    static bool Delete(const std::string& name);
    // Renames within the folder; replaces what was there.
    static bool Move(const std::string& from, const std::string& to);
    // Moves what is in that file's place out of the way, kept for a look: "data.json"
    // becomes "data.<kind>-<time>.json". Gives the new name, or empty text.
    static std::string KeepAside(const std::string& name, const std::string& kind = "damaged");
    // Keeps a second link of the file under such a name while the file stays in place
    // (until a write replaces it); a folder cannot be. Gives the new name, or empty text.
    static std::string KeepCopyAside(const std::string& name, const std::string& kind = "damaged");
    // The name KeepAside would give now.
    static std::string FreeAsideName(const std::string& name, const std::string& kind = "damaged");
    // KeepAside, told for a warning: "kept it as <new name>" or "it could not be kept aside".
    static std::string KeepAsideAndDescribe(const std::string& name, const std::string& kind = "damaged");

    // The files whose last write in this run failed, with the reason.
    static const std::map<std::string, std::string>& FailedWrites();
    // Notes a write of a data-folder file that failed (or succeeded: empty reason).
    static void NoteWrite(const std::string& name, const std::string& failure);
};

// "<kind>-<local time>" as a file name part (no ':').
std::string AsideLabel(const std::string& kind);

} // namespace engine
