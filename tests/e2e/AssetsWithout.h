/*
 * Copies the default assets into a temporary folder of its own, deletes the named file from that
 * copy, and deletes the whole folder when the object goes out of scope.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Resources.h"

namespace e2e {

// A private copy of the game's assets with one file taken away, removed afterwards.
class AssetsWithout {
public:
    explicit AssetsWithout(const std::string& file) {
        static int counter = 0;
        _dir = std::filesystem::temp_directory_path() /
               ("lg-assets-without-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears what an earlier process with the same id may have left, which would otherwise mix
        // into the copy.
        std::filesystem::remove_all(_dir);
        std::filesystem::copy(engine::DefaultAssetsFolder(), _dir, std::filesystem::copy_options::recursive);
        std::filesystem::remove(_dir / file);
    }
    ~AssetsWithout() {
        // With an error_code a failed removal cannot throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    AssetsWithout(const AssetsWithout&) = delete;
    AssetsWithout& operator=(const AssetsWithout&) = delete;

    const std::filesystem::path& dir() const { return _dir; }

private:
    std::filesystem::path _dir;
};

} // namespace e2e
