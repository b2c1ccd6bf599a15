#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Whole files in the app's data folder, by a relative name ("data.json").
// Names that would leave the folder (absolute, "..") are refused with
// std::invalid_argument. Every write replaces the file atomically.
class DataFiles {
public:
    static std::filesystem::path FullPath(const std::string& name);
    static bool Exists(const std::string& name);
    static std::optional<std::string> ReadAllText(const std::string& name);
    static void WriteAllText(const std::string& name, const std::string& text);
    // Appends one line (event logs); not atomic, but a line is written in one call.
    static void AppendLine(const std::string& name, const std::string& line);
    static bool Delete(const std::string& name);
    // Renames within the folder; replaces what was there.
    static bool Move(const std::string& from, const std::string& to);
};

} // namespace engine
