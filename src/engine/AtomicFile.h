#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Whole-file text I/O. A write goes to a temporary file beside the target, is
// flushed to disk and renamed over it, so a crash leaves the old file or the new
// one, never half of either.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
void WriteFileAtomically(const std::filesystem::path& path, const std::string& text);

namespace detail {
// The same write with the final step given; tests use it to stop before the rename.
using CommitStep =
    std::function<void(const std::filesystem::path& temporary, const std::filesystem::path& target)>;
void WriteFileAtomically(const std::filesystem::path& path, const std::string& text,
                         const CommitStep& commit);
} // namespace detail

} // namespace engine
