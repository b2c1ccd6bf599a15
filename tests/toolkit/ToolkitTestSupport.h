/*
 * Gives the toolkit tests a private asset folder to edit and ways to see what the toolkit did with
 * it. A test makes an AssetsCopy, edits its settings, then starts a TestHost with the options from
 * HostOn, so the engine reads the edited files. Afterwards BusRecorder shows the bus events
 * raised, SdkCalls the service calls recorded, and TrackerLists leads from a settings name to the
 * matching list of trackers. The copy deletes its folder when it goes, so it is declared before
 * the host that uses it.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsTrackersHolder.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/Utils/Encryption.h"
#include "engine/Json.h"
#include "engine/TestHost.h"
#include "sdk/Common/SdkEventLog.h"

namespace toolkit_test {

// A private copy of the toolkit's assets that a test may edit before the
// engine first reads them.
class AssetsCopy {
public:
    // The folder name joins the process id and a counter, so neither parallel test processes nor
    // two copies in one process collide: process 4242 gets names ending in 4242-0, then 4242-1.
    AssetsCopy() {
        static int counter = 0;
        _dir = std::filesystem::temp_directory_path() /
               ("lg-toolkit-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A process id can come round again, so a folder left by an earlier run is cleared first.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        std::filesystem::copy(engine::DefaultAssetsFolder() / "OstrelGames", _dir / "OstrelGames",
                              std::filesystem::copy_options::recursive);
    }
    ~AssetsCopy() {
        std::error_code ec;
        // The overload with an error code does not throw on a failed delete; an exception leaving
        // a destructor would end the test process.
        std::filesystem::remove_all(_dir, ec);
    }
    const std::filesystem::path& dir() const { return _dir; }

    // The path is relative to the copy and has no extension: "OstrelGames/SdkKeySettings" reads
    // SdkKeySettings.json in that folder.
    engine::Json Read(const std::string& path) const {
        std::ifstream in(_dir / (path + ".json"));
        return engine::Json::parse(in);
    }
    void Write(const std::string& path, const engine::Json& json) const {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read straight away.
        std::ofstream(_dir / (path + ".json")) << json.dump(4);
    }
    // Reads, edits and writes back the whole file. If edit throws, nothing is written and the old
    // settings stay.
    void EditSdkSettings(const std::function<void(engine::Json&)>& edit) const {
        engine::Json j = Read("OstrelGames/SdkKeySettings");
        edit(j);
        Write("OstrelGames/SdkKeySettings", j);
    }
    void EditAnalyticsSettings(const std::function<void(engine::Json&)>& edit) const {
        engine::Json j = Read("OstrelGames/AnalyticsSettings");
        edit(j);
        Write("OstrelGames/AnalyticsSettings", j);
    }
    // Needs a running engine on this folder (the key and IV are its settings).
    void WriteKeyList(const std::map<std::string, std::string>& keys) const {
        // The map is sorted, so the entries come out in order of name, whatever order the caller
        // listed them in.
        engine::Json list = {{"keys", engine::Json::array()}};
        for (const auto& [name, key] : keys)
            list["keys"].push_back({{"_keyName", name}, {"_key", key}});
        // The list is encrypted as one text. As that takes the running engine's settings, this
        // call comes after the host is up, unlike the edits of the JSON files.
        std::ofstream(_dir / "OstrelGames" / "SdkKeys.txt") << Ostrel::Encryption::AESEncryption(list.dump());
    }

private:
    std::filesystem::path _dir;
};

inline engine::TestHost::Options HostOn(const AssetsCopy& assets) {
    engine::TestHost::Options options;
    // Only the path is handed over, so the copy has to outlive the host.
    options.assetsDir = assets.dir();
    return options;
}

// Records, in order, every raise of the named bus events.
class BusRecorder {
public:
    // The handlers hold this object's address, so it must stay in place while connected. A name
    // given twice is connected twice and recorded twice per raise.
    explicit BusRecorder(const std::vector<std::string>& names) {
        for (const auto& name : names)
            _connections.push_back(Ostrel::EventsObserver::Instance().Connect(
                name, [this, name](Ostrel::ObservableData*) { raised.push_back(name); }));
    }
    ~BusRecorder() {
        // The bus lives on after the recorder, and a handler left behind would write into a
        // destroyed vector.
        for (auto& c : _connections)
            c.Disconnect();
    }
    std::vector<std::string> raised;

private:
    std::vector<engine::Connection> _connections;
};

// "service.call" of every stand-in record, oldest first.
inline std::vector<std::string> SdkCalls(const std::string& service = "") {
    // An empty service name keeps the records of every service. A missing field reads as empty
    // text, so the result still has its dot.
    std::vector<std::string> out;
    for (const auto& r : sdk::SdkEventLog::ReadAll())
        if (service.empty() || r.value("service", "") == service)
            out.push_back(r.value("service", "") + "." + r.value("call", ""));
    return out;
}

// Every list of trackers, by its name in the analytics settings.
using TrackerListMember = Ostrel::TrackersList Ostrel::AnalyticsTrackersHolder::*;
// The names double as keys in the settings JSON and must match it letter for letter. The member
// pointers let a test reach the list in any holder with .*, and a new entry here is picked up by
// the tests that loop over the table.
inline const std::pair<const char*, TrackerListMember> TrackerLists[] = {
    {"LevelStartTrackers", &Ostrel::AnalyticsTrackersHolder::LevelStartTrackers},
    {"LevelCompleteTrackers", &Ostrel::AnalyticsTrackersHolder::LevelCompleteTrackers},
    {"LevelFailTrackers", &Ostrel::AnalyticsTrackersHolder::LevelFailTrackers},
    {"DesignEventsTrackers", &Ostrel::AnalyticsTrackersHolder::DesignEventsTrackers},
    {"HardCurrencyTrackers", &Ostrel::AnalyticsTrackersHolder::HardCurrencyTrackers},
    {"SoftCurrencyTrackers", &Ostrel::AnalyticsTrackersHolder::SoftCurrencyTrackers},
    {"CurrentBalanceTrackers", &Ostrel::AnalyticsTrackersHolder::CurrentBalanceTrackers},
    {"RewardButtonAppearTrackers", &Ostrel::AnalyticsTrackersHolder::RewardButtonAppearTrackers},
    {"TutorialStepTrackers", &Ostrel::AnalyticsTrackersHolder::TutorialStepTrackers},
    {"TutorialCompleteTrackers", &Ostrel::AnalyticsTrackersHolder::TutorialCompleteTrackers},
    {"StageCompleteTrackers", &Ostrel::AnalyticsTrackersHolder::StageCompleteTrackers},
    {"StageFailTrackers", &Ostrel::AnalyticsTrackersHolder::StageFailTrackers},
    {"StageStartTrackers", &Ostrel::AnalyticsTrackersHolder::StageStartTrackers},
    {"ExtraLevelCompleteTrackers", &Ostrel::AnalyticsTrackersHolder::ExtraLevelCompleteTrackers},
    {"ExtraLevelFailTrackers", &Ostrel::AnalyticsTrackersHolder::ExtraLevelFailTrackers},
    {"ExtraLevelStartTrackers", &Ostrel::AnalyticsTrackersHolder::ExtraLevelStartTrackers},
    {"LevelUpTrackers", &Ostrel::AnalyticsTrackersHolder::LevelUpTrackers},
};

} // namespace toolkit_test
