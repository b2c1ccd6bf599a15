/*
 * Runs boosters as countdowns driven by a per-frame tick that starts once the toolkit or its
 * remote config reports in. Starting a booster fills its entry in the shared list with a duration
 * and callbacks, then marks it on the local characters. The tick lowers the timers, and an expired
 * one runs its end steps on the bar items and characters. The same tick then considers offers,
 * first those tied to a level, then the timed ones. Both kinds go through one routine that queues
 * the screen, restarts the cooldown and moves the rotation on.
 */
#include "Scripts/MyServices/Boosters/BoostersService.h"

#include <algorithm>
#include <any>
#include <limits>

#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Battle/BattleManager.h"
#include "Scripts/Battle/BattlePlayerController.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Boosters/BoosterScreenData.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Modules/PlayerBoosters.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifier.h"
#include "Scripts/UI/Screens/BattleScreen/BattleScreen.h"
#include "Scripts/UI/Screens/InGameScreen/BoosterItem.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "engine/Engine.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/WallClock.h"

namespace {
// One flag for each level offer. OfferBoosters hands them down by reference, and Offer sets the
// flag of the offer it queues.
struct BoosterOfferRunState {
    bool isLevelFourBoosterShowed = false;
    bool isLevelSevenBoosterShowed = false;
    bool isLevelTenBoosterShowed = false;
};

BoosterOfferRunState& RunState() {
    return engine::Engine::Instance().System<BoosterOfferRunState>();
}

// Gives null for a null player, and callers also check the result before using it.
PlayerBoosters* BoostersOf(PlayerController* player) {
    return player ? player->Modules().Single<PlayerBoosters>() : nullptr;
}
} // namespace

bool& BoostersService::isLevelFourBoosterShowed() {
    return RunState().isLevelFourBoosterShowed;
}
bool& BoostersService::isLevelSevenBoosterShowed() {
    return RunState().isLevelSevenBoosterShowed;
}
bool& BoostersService::isLevelTenBoosterShowed() {
    return RunState().isLevelTenBoosterShowed;
}

// The lowest double as the last advert time makes the elapsed time huge, so the first timed offer
// has no cooldown to wait out.
BoostersService::BoostersService(const BoostersPackConfig& boostersPackConfig, StaticDataService* dataService,
                                 ScreensService* screensService)
    : boostersPackConfig(boostersPackConfig), dataService(dataService), screensService(screensService),
      lasRVTime(std::numeric_limits<double>::lowest()) {
    boosters.emplace_back(BoosterType::DoubleHand, Booster{});
    boosters.emplace_back(BoosterType::DoubleMass, Booster{});
    boosters.emplace_back(BoosterType::AutoClick, Booster{});
    // Without saved data, or before the tutorial is completed, this stays false until
    // SpawnBoostersAfterTutorial sets it.
    canOffering = dataService && dataService->DataHolder().tutorialsData.IsCompleted(TutorialType::Introduce);

    // Offline, the toolkit reports itself initialised twice; both handlers start the ticks only once.
    _initializedHandler =
        Ostrel::OstrelToolKit::Instance().Initialized.Connect([this] { OnToolkitInitialized(); });
    _remoteConfigHandler = Ostrel::EventsObserver::Instance().Connect(
        Ostrel::EventsNameCreator::GetName(Ostrel::GameLoopEnum::RemoteConfigUpdated),
        [this](Ostrel::ObservableData*) { StartTicks(); });
}

// The handlers capture this, so they must be disconnected before the service goes away.
BoostersService::~BoostersService() {
    _initializedHandler.Disconnect();
    _remoteConfigHandler.Disconnect();
    _rewardedHiddenHandler.Disconnect();
    _tickHandler.Disconnect();
}

void BoostersService::OnToolkitInitialized() {
    // Initialisation can be reported twice, and the flag keeps a second connection from being
    // made. StartTicks has a guard of its own.
    if (!_rewardedHiddenSubscribed) {
        _rewardedHiddenSubscribed = true;
        _rewardedHiddenHandler = Ostrel::EventsObserver::Instance().Connect(
            Ostrel::EventsNameCreator::GetName(Ostrel::AdTypes::Rewarded, Ostrel::AdActionsEnum::Hidden),
            [this](Ostrel::ObservableData*) { OnRewardedHiden(); });
    }
    StartTicks();
}

void BoostersService::StartTicks() {
    if (_ticksStarted)
        return;
    engine::Event<>* update = FindBootUpdateEvent();
    // With no update event yet, _ticksStarted stays false, so the next toolkit or remote config
    // event can try again.
    if (!update)
        return;
    _ticksStarted = true;
    _tickHandler = update->Connect([this] { Tick(); });
}

void BoostersService::OnRewardedHiden() {
    lasRVTime = engine::WallClock::SteadySeconds();
}

// The order matters. Timers run first, so a booster ending in this tick no longer blocks an offer.
// Level offers come before timed ones, and a level offer restarts the cooldown that the timed
// check then reads.
void BoostersService::Tick() {
    if (GlobalVariables::IsReviewPhase())
        return;
    BoostersLifeTime();
    OfferBoosters();
    BoostersOfferLifeTime();
}

const Booster& BoostersService::GetBooster(BoosterType type) const {
    for (const auto& [key, booster] : boosters)
        if (key == type)
            return booster;
    // Only the three known types have timers.
    static const Booster none;
    // Callers get an inactive booster with timer 0 for an unknown type, so they need no null
    // check.
    return none;
}

bool BoostersService::IsBoosterActive(BoosterType type) const {
    return GetBooster(type).isActive;
}

bool BoostersService::IsAnyBoosterActive() const {
    return std::any_of(boosters.begin(), boosters.end(),
                       [](const auto& entry) { return entry.second.isActive; });
}

float BoostersService::GetBoosterTimer(BoosterType type) const {
    return GetBooster(type).timer;
}

// Entries are overwritten in place and never erased, so the list keeps its size and order and a
// loop over it stays valid.
void BoostersService::ResetActiveSkills() {
    for (auto& entry : boosters)
        entry.second = Booster{};
}

void BoostersService::DisableBooster(BoosterType type) {
    for (auto& [key, booster] : boosters)
        if (key == type)
            booster = Booster{};
}

void BoostersService::UseSkill(BoosterType type) {
    StartSkill(type, true);
}

void BoostersService::UseFreeSkill(BoosterType type) {
    StartSkill(type, false);
}

void BoostersService::StartSkill(BoosterType type, bool spendsSaved) {
    const BoosterConfig* config = boostersPackConfig.GetBoosterConfig(type);
    auto found =
        std::find_if(boosters.begin(), boosters.end(), [type](const auto& e) { return e.first == type; });
    // A type without a configuration or without an entry in the list is ignored, and nothing is
    // changed.
    if (!config || found == boosters.end())
        return;
    Booster& booster = found->second;
    // The duration replaces the time left and is not added to it: with a duration of 30 and 12
    // seconds left, the timer becomes 30, not 42.
    booster.timer = config->duration;
    booster.whenDone = [this, type] { OnEnded(type); };
    booster.onUpdate = [this, type] { OnUpdate(type); };
    // Given away while a run from the bar goes on, the run still spends its saved booster.
    booster.spendsSaved = spendsSaved || (booster.isActive && booster.spendsSaved);
    // Set after spendsSaved, because that line needs to know whether the previous run was still
    // active.
    booster.isActive = true;

    // LocalPlayers reads the stored references and does no search itself, so both are looked up
    // afresh first.
    FindLevelManager();
    FindBattleManager();
    // A restart keeps the character's one entry: a second one would outlive the booster's end.
    for (PlayerController* player : LocalPlayers())
        if (auto* playerBoosters = BoostersOf(player);
            playerBoosters && !playerBoosters->IsBoosterActive(type))
            playerBoosters->OnStartBooster(type);
}

// Boosters the character already has are skipped, so calling this twice adds nothing the second
// time.
void BoostersService::ApplyActiveSkills(PlayerController* player) {
    PlayerBoosters* playerBoosters = BoostersOf(player);
    if (!playerBoosters)
        return;
    for (const auto& [type, booster] : boosters)
        if (booster.isActive && !playerBoosters->IsBoosterActive(type))
            playerBoosters->OnStartBooster(type);
}

void BoostersService::FindInGameScreen() {
    InGameScreen* screen = nullptr;
    if (screensService)
        screensService->TryGet(ScreenID::InGameScreen, screen);
    inGameScreen = screen;
}

void BoostersService::FindLevelManager() {
    levelManager = engine::FindObjectOfType<LevelManager>();
}

void BoostersService::FindBattleManager() {
    battleManager = engine::FindObjectOfType<BattleManager>();
}

// The result may be empty, or hold the level's character, the battle's, or both, with the level's
// first.
std::vector<PlayerController*> BoostersService::LocalPlayers() const {
    std::vector<PlayerController*> players;
    if (LevelManager* level = levelManager.get())
        if (PlayerController* local = level->LocalPlayer())
            players.push_back(local);
    if (BattleManager* battle = battleManager.get())
        if (PlayerController* local = battle->LocalPlayer())
            players.push_back(local);
    return players;
}

// Returns what FindInGameScreen last stored. Until that has been called, the in-game bar's items
// get no updates or end steps.
InGameScreen* BoostersService::OpenInGameScreen() const {
    return inGameScreen.get();
}

// Looked up at each call, unlike the in-game screen, so no earlier find step is needed.
BoosterItem* BoostersService::BattleBoosterItem(BoosterType type) const {
    BattleScreen* screen = nullptr;
    if (!screensService || !screensService->TryGet(ScreenID::BattleScreen, screen))
        return nullptr;
    return screen->GetBoosterItem(type);
}

// Opens the timed offers alone, since the level offers do not check canOffering.
engine::Routine BoostersService::SpawnBoostersAfterTutorial() {
    canOffering = true;
    co_return;
}

void BoostersService::OnUpdate(BoosterType type) {
    if (InGameScreen* screen = OpenInGameScreen())
        if (BoosterItem* item = screen->GetBoosterItem(type))
            item->OnUpdate();
    if (BoosterItem* item = BattleBoosterItem(type))
        item->OnUpdate();
}

void BoostersService::OnEnded(BoosterType type) {
    // Read before DisableBooster, which resets the entry and with it this flag.
    const bool spendsSaved = GetBooster(type).spendsSaved;
    // Done before the items and characters are told, so that any of them asking the service
    // already sees the booster as inactive.
    DisableBooster(type);
    // A booster given away leaves the bar's saved one ready to be taken.
    auto end = [spendsSaved](BoosterItem* item) {
        if (spendsSaved)
            item->OnBoosterEnded();
        else
            item->ShowReady();
    };
    if (InGameScreen* screen = OpenInGameScreen())
        if (BoosterItem* item = screen->GetBoosterItem(type))
            end(item);
    if (BoosterItem* item = BattleBoosterItem(type))
        end(item);
    FindLevelManager();
    FindBattleManager();
    for (PlayerController* player : LocalPlayers())
        if (auto* playerBoosters = BoostersOf(player))
            playerBoosters->OnEndBooster(type);
}

// The update callback runs after the subtraction, also on the last tick. With 0.01 left and a
// frame of 0.016, it sees -0.006, and then the end steps run.
void BoostersService::BoostersLifeTime() {
    const float deltaTime = engine::Time::deltaTime();
    std::vector<BoosterType> ended;
    for (auto& [type, booster] : boosters) {
        if (!booster.isActive)
            continue;
        booster.timer -= deltaTime;
        if (booster.onUpdate)
            booster.onUpdate();
        if (booster.timer <= 0) {
            // The callback may replace the booster; run a copy.
            auto whenDone = booster.whenDone;
            if (whenDone)
                whenDone();
            ended.push_back(type);
        }
    }
    // OnEnded has normally reset these already. This pass leaves the type inactive whatever
    // whenDone did, even if it was empty.
    for (BoosterType type : ended)
        DisableBooster(type);
}

// Pairs an object index with a position in the booster pack: 4 with 0, 7 with 1 and 10 with 2.
// Reordering the pack therefore changes which booster a level offers.
void BoostersService::OfferBoosters() {
    TryOfferBooster(4, isLevelFourBoosterShowed(), 0);
    TryOfferBooster(7, isLevelSevenBoosterShowed(), 1);
    TryOfferBooster(10, isLevelTenBoosterShowed(), 2);
}

bool BoostersService::IsOfferBlockedByRunningBooster() const {
    const auto& configs = boostersPackConfig.boosterConfigs;
    // An index outside the pack counts as blocked. This covers an empty pack, where the index is
    // 0, and keeps the timed path from reading past the end.
    if (boosterOfferIndex < 0 || boosterOfferIndex >= static_cast<int>(configs.size()))
        return true;
    return IsBoosterActive(configs[static_cast<std::size_t>(boosterOfferIndex)].boosterType);
}

void BoostersService::TryOfferBooster(int level, bool& isBoosterShowed, int boosterIndex) {
    if (isBoosterShowed || isOffering || !dataService || !screensService)
        return;
    // The index must match exactly, so passing 4 without an offer does not bring it at 5. While it
    // matches, a refused attempt leaves the flag unset and is repeated on the next tick.
    if (dataService->DataHolder().playerSportObjectsData.currObjectIndex != level)
        return;
    if (!screensService->IsOnlyScreenOpened(ScreenID::InGameScreen) || IsOfferBlockedByRunningBooster())
        return;
    // Offer indexes the pack unchecked, so a pack with fewer than three boosters is caught here.
    if (boosterIndex < 0 || boosterIndex >= static_cast<int>(boostersPackConfig.boosterConfigs.size()))
        return;
    Offer(boosterIndex, &isBoosterShowed);
}

void BoostersService::BoostersOfferLifeTime() {
    if (!canOffering || isOffering || !dataService || !screensService)
        return;
    const float timeScale = engine::Time::timeScale();
    // No timed offers at a time scale of 0, which also keeps the division below valid.
    if (timeScale <= 0)
        return;
    // The cooldown shrinks as the game runs faster: 60 seconds at scale 1, 30 at scale 2 and 120
    // at scale 0.5.
    if (engine::WallClock::SteadySeconds() - lasRVTime < TimedOfferCooldown / timeScale)
        return;
    if (dataService->DataHolder().playerSportObjectsData.currObjectIndex < TimedOfferMinObjectIndex)
        return;
    if (!screensService->IsOnlyScreenOpened(ScreenID::InGameScreen) || IsOfferBlockedByRunningBooster())
        return;
    Offer(boosterOfferIndex, nullptr);
}

// Expects a valid boosterIndex and a non-null screensService, which both callers check.
// isBoosterShowed is null for timed offers. isOffering is true for the length of this call, and
// afterwards lasRVTime spaces the timed offers.
void BoostersService::Offer(int boosterIndex, bool* isBoosterShowed) {
    isOffering = true;
    BoosterScreenData data;
    data.boosterConfig = boostersPackConfig.boosterConfigs[static_cast<std::size_t>(boosterIndex)];
    // Copied out so that the accept callback holds just the type, as data itself is moved into the
    // screen's argument below.
    const BoosterType offered = data.boosterConfig.boosterType;
    data.onAccept = [offered] {
        auto* ads = Ostrel::OstrelToolKit::Instance().adManager();
        if (!ads)
            return;
        ads->ShowRewardedAd(
            BoosterOfferPlacement,
            [offered] {
                // The service is looked up when the reward arrives instead of capturing this,
                // since the advert may finish much later.
                if (auto* service = AllServices::Container().Single<BoostersService>())
                    service->UseSkill(offered);
            },
            [] {});
    };
    // Set when the offer is queued, not when its screen opens, so an offer dropped during the
    // delay is not made again in this run.
    if (isBoosterShowed)
        *isBoosterShowed = true;
    // The offer belongs to this in-game screen: once it has closed (the level was left), the
    // offer has no character to give its booster to and is dropped.
    InGameScreen* offeredOn = nullptr;
    screensService->TryGet(ScreenID::InGameScreen, offeredOn);
    engine::Ref<InGameScreen> screen(offeredOn);
    (void)screensService->OpenDelayed(
        ScreenID::BoosterOfferScreen, std::any(std::move(data)), {}, OfferOpenDelay,
        [] { return !AdNotifier::IsShowing(); },
        [screen] {
            auto* screens = AllServices::Container().Single<ScreensService>();
            InGameScreen* open = nullptr;
            // A different in-game screen instance counts as closed too, so leaving and entering a
            // level again within the delay still drops the offer.
            return !screen || !screens || !screens->TryGet(ScreenID::InGameScreen, open) ||
                   open != screen.get();
        });
    // The cooldown counts from queuing, so the delay before the screen opens is part of it.
    lasRVTime = engine::WallClock::SteadySeconds();
    ResetNextBoosterOffer();
}

// Level offers advance the rotation as well. With three boosters the index goes 0, 1, 2 and back
// to 0, and an empty pack keeps it at 0 and avoids a modulo by zero.
void BoostersService::ResetNextBoosterOffer() {
    const int count = static_cast<int>(boostersPackConfig.boosterConfigs.size());
    boosterOfferIndex = count > 0 ? (boosterOfferIndex + 1) % count : 0;
    isOffering = false;
}
