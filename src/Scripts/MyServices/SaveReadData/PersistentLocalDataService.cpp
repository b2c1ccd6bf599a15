/*
 * Loads and writes the saved game through engine::DataFiles, using a preferences key to tell a
 * first start from a later one. GetDataHolder returns the parsed record, or null for a new game; a
 * file it does not accept is moved aside first, and if that fails it throws, so no later save can
 * replace the file. Saving goes through the SaveFile template to WriteText, which reports a failed
 * write as false.
 */
#include "Scripts/MyServices/SaveReadData/PersistentLocalDataService.h"

#include <stdexcept>

#include "Scripts/Data/DataHolder.h"
#include "Scripts/Data/GamePrefsKeys.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/Application.h"
#include "engine/DataFiles.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {
constexpr const char* FirstLaunchKey = GamePrefsKeys::firstLaunch;
}

PersistentLocalDataService::PersistentLocalDataService()
    : _persistentPath(engine::Application::persistentDataPath()) {
    engine::Log::Info(_persistentPath);
}

std::unique_ptr<DataHolder> PersistentLocalDataService::GetDataHolder() {
    if (!engine::PlayerPrefs::HasKey(FirstLaunchKey)) {
        // Damaged preferences say nothing about whether the game ran before.
        const bool firstStart = !engine::PlayerPrefs::LoadedDamaged();
        engine::PlayerPrefs::SetInt(FirstLaunchKey, 1);
        // Saved now: a later store exit writes data.json without saving the preferences,
        // and losing this key would take the next start for a first one.
        if (!engine::PlayerPrefs::Save())
            engine::Log::Error("This start could not be recorded in the preferences; the next start finds "
                               "them as this one did");
        // With damaged preferences firstStart is false, so an existing data.json is loaded below
        // as on a normal start.
        if (firstStart && engine::DataFiles::Occupied(DataFileName)) {
            KeepAsideForANewGame(std::string(DataFileName) + " was there on a first start", "old");
            return nullptr;
        }
    }
    engine::FileRead read = engine::DataFiles::Read(DataFileName);
    // Only a missing file gives a quiet null. Any other read that did not succeed is treated like
    // bad JSON and set aside.
    if (read.outcome == engine::FileRead::Outcome::Missing)
        return nullptr;

    // Starts as the reader's reason; when the text was read but does not parse, the parser's
    // message goes here for the warning.
    std::string error = read.reason;
    if (read.IsRead()) {
        auto holder = std::make_unique<DataHolder>();
        if (engine::JsonRecord::TryParse(read.text, *holder, &error))
            return holder;
    }
    KeepAsideForANewGame(std::string(DataFileName) + " is damaged (" + error + ")", "damaged");
    return nullptr;
}

void PersistentLocalDataService::KeepAsideForANewGame(const std::string& found, const std::string& kind) {
    const std::string keptAs = engine::DataFiles::KeepAside(DataFileName, kind);
    // A new game would write over the file at its first save.
    if (keptAs.empty())
        throw std::runtime_error(found + " and could not be kept aside; the game does not start over it");
    engine::Log::Warning(found + "; kept it as " + keptAs + " and started a new game");
}

bool PersistentLocalDataService::SaveDataFile(const DataHolder* dataHolder) {
    // Null stands for the current game, which needs SetDataService to have run first.
    if (!dataHolder) {
        if (!staticDataService) {
            engine::Log::Error("Nothing to save: no StaticDataService was set");
            return false;
        }
        dataHolder = &staticDataService->DataHolder();
    }
    return SaveFile(*dataHolder, DataFileName);
}

bool PersistentLocalDataService::WriteText(const std::string& text, const std::string& fileName,
                                           const std::string& refusal) {
    // Returning before WriteAllText is what leaves the last readable file in place.
    if (!refusal.empty()) {
        engine::Log::Error("Could not write " + fileName + ": " + refusal + "; the old file is kept");
        engine::DataFiles::NoteWrite(fileName, refusal);
        return false;
    }
    // A standard exception from the write becomes a logged false, so callers must check the result
    // to notice a lost save.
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
