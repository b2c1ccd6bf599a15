#pragma once
#include <string>

#include "Scripts/MyServices/SaveReadData/LocalDataService.h"
#include "engine/Json.h"

// Keeps the saved game as "data.json" in the app's persistent data folder. Every write
// replaces the file atomically. A file that cannot be read as a saved game is kept aside
// under a "data.damaged-..." name and the game starts fresh.
class PersistentLocalDataService : public LocalDataService {
public:
    static constexpr const char* DataFileName = "data.json";

    PersistentLocalDataService();

    // On the first start (no "firstLaunch" preference) any old file is deleted first.
    std::unique_ptr<DataHolder> GetDataHolder() override;
    bool SaveDataFile(const DataHolder* dataHolder = nullptr) override;

    // Writes any record as compact JSON to that file of the data folder. A failed write is
    // logged and leaves the old file whole.
    template <class T> bool SaveFile(const T& data, const std::string& fileName) {
        return WriteText(nlohmann::ordered_json(data).dump(), fileName);
    }

    // Deletes "data.json"; no error when there is none.
    void DeleteAllData() override;

private:
    bool WriteText(const std::string& text, const std::string& fileName);
    // Moves the unreadable file aside and says where it went.
    std::string KeepDamagedFile();

    std::string _persistentPath;
};
