#include "Scripts/MyServices/SaveReadData/PersistentLocalDataService.h"

#include <algorithm>

#include "Scripts/Data/DataHolder.h"
#include "Scripts/Data/GamePrefsKeys.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/Application.h"
#include "engine/DataFiles.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"

namespace {
constexpr const char* FirstLaunchKey = GamePrefsKeys::firstLaunch;
}

PersistentLocalDataService::PersistentLocalDataService()
    : _persistentPath(engine::Application::persistentDataPath()) {
    engine::Log::Info(_persistentPath);
}

std::unique_ptr<DataHolder> PersistentLocalDataService::GetDataHolder() {
    if (!engine::PlayerPrefs::HasKey(FirstLaunchKey)) {
        engine::PlayerPrefs::SetInt(FirstLaunchKey, 1);
        // Saved now: a later store exit writes data.json without saving the preferences,
        // and losing this key would delete that file on the next start.
        engine::PlayerPrefs::Save();
        engine::DataFiles::Delete(DataFileName);
    }
    if (!engine::DataFiles::Exists(DataFileName))
        return nullptr;

    std::string error = "the file cannot be read";
    if (auto text = engine::DataFiles::ReadAllText(DataFileName)) {
        auto holder = std::make_unique<DataHolder>();
        if (engine::JsonRecord::TryParse(*text, *holder, &error))
            return holder;
    }
    const std::string keptAs = KeepDamagedFile();
    engine::Log::Warning(std::string(DataFileName) + " is damaged (" + error + "); " +
                         (keptAs.empty() ? "it could not be kept aside" : "kept it as " + keptAs) +
                         " and started a new game");
    return nullptr;
}

std::string PersistentLocalDataService::KeepDamagedFile() {
    std::string stamp = engine::WallClock::ToIso8601(engine::WallClock::NowSeconds());
    std::replace(stamp.begin(), stamp.end(), ':', '-');
    const std::string base = "data.damaged-" + stamp;
    std::string name = base + ".json";
    for (int n = 2; engine::DataFiles::Exists(name); ++n)
        name = base + "-" + std::to_string(n) + ".json";
    return engine::DataFiles::Move(DataFileName, name) ? name : "";
}

bool PersistentLocalDataService::SaveDataFile(const DataHolder* dataHolder) {
    if (!dataHolder) {
        if (!staticDataService) {
            engine::Log::Error("Nothing to save: no StaticDataService was set");
            return false;
        }
        dataHolder = &staticDataService->DataHolder();
    }
    return SaveFile(*dataHolder, DataFileName);
}

bool PersistentLocalDataService::WriteText(const std::string& text, const std::string& fileName) {
    try {
        engine::DataFiles::WriteAllText(fileName, text);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("Could not write " + fileName + ": " + e.what());
        return false;
    }
}

void PersistentLocalDataService::DeleteAllData() {
    engine::DataFiles::Delete(DataFileName);
}
