#pragma once
#include <string>

#include "Scripts/MyServices/SaveReadData/LocalDataService.h"
#include "engine/Json.h"

// Keeps the saved game as "data.json" in the app's persistent data folder. Every write
// replaces the file atomically. A file that cannot be read as a saved game is kept aside
// under a "data.damaged-..." name and the game starts fresh; nothing here deletes a
// saved game but DeleteAllData.
class PersistentLocalDataService : public LocalDataService {
public:
    static constexpr const char* DataFileName = "data.json";

    PersistentLocalDataService();

    // On the first start (no "firstLaunch" preference) an old file is kept aside as
    // "data.old-..." and the game starts fresh. A file that cannot be kept aside stops
    // the start (throws) rather than be written over.
    std::unique_ptr<DataHolder> GetDataHolder() override;
    bool SaveDataFile(const DataHolder* dataHolder = nullptr) override;

    // Writes any record as compact JSON to that file of the data folder. A failed write is
    // logged and leaves the old file whole; so is a record that would not read back (a
    // number that is not finite is written as null), so no save is ever refused on reading.
    template <class T> bool SaveFile(const T& data, const std::string& fileName) {
        const std::string text = engine::DumpJson(nlohmann::ordered_json(data));
        T back;
        std::string error;
        if (!engine::JsonRecord::TryParse(text, back, &error))
            return WriteText(text, fileName, "the record would not read back (" + error + ")");
        return WriteText(text, fileName, "");
    }

    // Deletes "data.json"; no error when there is none.
    void DeleteAllData() override;

private:
    // Moves data.json aside under "data.<kind>-..." and warns of what was `found`.
    void KeepAsideForANewGame(const std::string& found, const std::string& kind);
    // Writes the text unless a reason to refuse it is given.
    bool WriteText(const std::string& text, const std::string& fileName, const std::string& refusal);

    std::string _persistentPath;
};
