#include "engine/DataFiles.h"

#include <fstream>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/AtomicFile.h"

namespace engine {

std::filesystem::path DataFiles::FullPath(const std::string& name) {
    std::filesystem::path rel(name);
    if (name.empty() || rel.is_absolute())
        throw std::invalid_argument("not a data file name: '" + name + "'");
    for (const auto& part : rel)
        if (part == "..")
            throw std::invalid_argument("not a data file name: '" + name + "'");
    return Application::dataFolder() / rel;
}

bool DataFiles::Exists(const std::string& name) {
    return std::filesystem::is_regular_file(FullPath(name));
}

std::optional<std::string> DataFiles::ReadAllText(const std::string& name) {
    return ReadWholeFile(FullPath(name));
}

void DataFiles::WriteAllText(const std::string& name, const std::string& text) {
    WriteFileAtomically(FullPath(name), text);
}

void DataFiles::AppendLine(const std::string& name, const std::string& line) {
    auto path = FullPath(name);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line << '\n';
}

bool DataFiles::Delete(const std::string& name) {
    std::error_code ec;
    return std::filesystem::remove(FullPath(name), ec);
}

bool DataFiles::Move(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::rename(FullPath(from), FullPath(to), ec);
    return !ec;
}

} // namespace engine
