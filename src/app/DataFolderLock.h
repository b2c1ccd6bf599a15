#pragma once
#include <filesystem>
#include <string>

namespace app {

// Keeps a second game off a data folder while this one plays, so that neither writes
// over the other's saves: an advisory lock on the folder itself, held while this object
// lives (a front end keeps it for the whole process). Nothing put in the folder can
// stand in for the lock or turn it off.
class DataFolderLock {
public:
    // Makes the folder when it is missing. Throws std::runtime_error naming the folder
    // when another game holds it. When there is no lock to take (the folder cannot be
    // made or opened, its file system cannot lock) the game goes on unlocked, and
    // `problem()` says why.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return _fd >= 0; }
    const std::string& problem() const { return _problem; }

private:
    int _fd = -1;
    std::string _problem;
};

} // namespace app
