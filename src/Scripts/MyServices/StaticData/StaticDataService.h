#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Data/DataHolder.h"
#include "Scripts/Data/Enums/ScreenID.h"
#include "Scripts/Infrastructure/Service.h"
#include "engine/Event.h"

namespace engine {
class Template;
}

// Holds the root configuration, the saved game in memory and the bot nicknames, and counts
// the play time.
class StaticDataService : public Service {
public:
    // The saved game in memory; throws std::logic_error before LoadStaticData.
    ::DataHolder& DataHolder();
    // The root configuration; throws std::logic_error before it is loaded.
    ::MainGameConfig& MainGameConfig();
    // The root configuration, or null before it is loaded.
    const ::MainGameConfig* TryGetMainGameConfig() const { return _mainGameConfig.get(); }

    virtual void LoadNickNames(int count) = 0;
    // Reads the saved game through the registered LocalDataService (a fresh one when there
    // is none), completes it, loads 240 nicknames and hangs the play timer on the boot
    // object's per-frame event. Subclasses load the configuration first.
    virtual void LoadStaticData();

    // The first `amount` nicknames, no more than were loaded.
    std::vector<std::string> GetNickNames(int amount) const;
    // The next nickname in list order; goes round the list when the stored counter passes its end.
    std::string GetNextNickName();
    // The template of that screen, or null.
    const engine::Template* LoadWindow(ScreenID screenID) const;

protected:
    std::vector<std::string> _nickNames;
    std::shared_ptr<::MainGameConfig> _mainGameConfig;

private:
    // The preference "NextNicknameIndex": each read gives the stored value and stores it + 1.
    int NextNicknameIndex();
    void AddPlayTime();

    std::unique_ptr<::DataHolder> _dataHolder;
    engine::ScopedConnection _playTimer;
};
