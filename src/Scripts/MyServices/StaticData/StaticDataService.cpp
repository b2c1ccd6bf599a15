/*
 * Owns the in-memory saved game and serves it, the configuration and nicknames to the other
 * services. A subclass supplies the configuration and then calls LoadStaticData here, which needs
 * a LocalDataService in the container to find an existing save. Nicknames are handed out through a
 * counter kept in the preferences, so the round goes on across runs.
 */
#include "Scripts/MyServices/StaticData/StaticDataService.h"

#include <algorithm>
#include <stdexcept>

#include "Scripts/Data/DataHelper.h"
#include "Scripts/Data/GamePrefsKeys.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/SaveReadData/LocalDataService.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"

namespace {
constexpr int NickNamesAtStart = 240;
constexpr const char* NextNicknameIndexKey = GamePrefsKeys::NextNicknameIndex;
} // namespace

::DataHolder& StaticDataService::DataHolder() {
    if (!_dataHolder)
        throw std::logic_error("StaticDataService: the saved game is not loaded yet");
    return *_dataHolder;
}

::MainGameConfig& StaticDataService::MainGameConfig() {
    if (!_mainGameConfig)
        throw std::logic_error("StaticDataService: MainGameConfig is not loaded yet");
    return *_mainGameConfig;
}

void StaticDataService::LoadStaticData() {
    std::unique_ptr<::DataHolder> loaded;
    if (auto* localData = AllServices::Container().Single<LocalDataService>())
        loaded = localData->GetDataHolder();
    // A null from the local data service, or no such service, leads to a new saved game, so
    // DataHolder no longer throws after this line.
    _dataHolder = loaded ? std::move(loaded) : std::make_unique<::DataHolder>();
    if (_mainGameConfig)
        DataHelper::FillMissingEntries(*_dataHolder, *_mainGameConfig);

    LoadNickNames(NickNamesAtStart);

    // Connected after `_dataHolder` is set, because AddPlayTime uses it without a check. The
    // connection is kept in a member, since a scoped one ends with its owner.
    if (engine::Event<>* onUpdate = FindBootUpdateEvent())
        _playTimer = onUpdate->Connect([this] { AddPlayTime(); });
    else
        engine::Log::Warning("No boot object to count the play time on");
}

void StaticDataService::AddPlayTime() {
    _dataHolder->timer += engine::Time::deltaTime();
}

std::vector<std::string> StaticDataService::GetNickNames(int amount) const {
    // With 240 names loaded, asking for 300 gives 240, and a negative amount gives none.
    const auto count = static_cast<std::size_t>(std::clamp(amount, 0, static_cast<int>(_nickNames.size())));
    return std::vector<std::string>(_nickNames.begin(), _nickNames.begin() + count);
}

std::string StaticDataService::GetNextNickName() {
    // Read before the empty check, so the stored counter advances even when there is no name to
    // give.
    const int index = NextNicknameIndex();
    if (_nickNames.empty())
        return "";
    const int count = static_cast<int>(_nickNames.size());
    // The double remainder keeps a negative stored value in range: with 240 names, -1 becomes 239,
    // and 240 becomes 0.
    return _nickNames[((index % count) + count) % count];
}

int StaticDataService::NextNicknameIndex() {
    const int index = engine::PlayerPrefs::GetInt(NextNicknameIndexKey, 0);
    // The counter outlives runs; keep it inside one round so it never overflows.
    const int count = std::max(1, static_cast<int>(_nickNames.size()));
    // Stores a value from 1 to `count`: with 240 names, reading 239 stores 240, and reading 240
    // stores 1.
    engine::PlayerPrefs::SetInt(NextNicknameIndexKey, ((index % count) + count) % count + 1);
    return index;
}

const engine::Template* StaticDataService::LoadWindow(ScreenID screenID) const {
    return _mainGameConfig ? _mainGameConfig->screensConfig.GetScreen(screenID) : nullptr;
}
