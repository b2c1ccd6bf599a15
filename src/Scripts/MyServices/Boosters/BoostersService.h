#pragma once
#include <utility>
#include <vector>

#include "Scripts/Configs/BoostersPackConfig.h"
#include "Scripts/Data/Enums/BoosterType.h"
#include "Scripts/Infrastructure/Service.h"
#include "Scripts/MyServices/Boosters/Booster.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class BattleManager;
class BoosterItem;
class InGameScreen;
class LevelManager;
class PlayerController;
class ScreensService;
class StaticDataService;

// Owns the three boosters' timers, applies them to the local character, keeps the bar's fill
// up to date and offers boosters in the level.
class BoostersService : public Service {
public:
    static constexpr const char* BoosterMenuPlacement = "booster_menu";
    static constexpr const char* BoosterOfferPlacement = "booster_offer";
    static constexpr const char* OfferClosedInterPlacement = "open_ingame_popup";
    // Seconds of real time before an offer screen may open.
    static constexpr float OfferOpenDelay = 7.0f;
    // Wall-clock seconds between a closed rewarded advert (or an offer) and the next timed offer.
    static constexpr double TimedOfferCooldown = 60.0;
    // Sport-object index from which timed offers come.
    static constexpr int TimedOfferMinObjectIndex = 4;

    BoostersService(const BoostersPackConfig& boostersPackConfig, StaticDataService* dataService,
                    ScreensService* screensService);
    ~BoostersService() override;

    // Starts the booster, or restarts it at its full duration; its end takes its button out
    // of the bar (the bar and the offer start boosters this way).
    void UseSkill(BoosterType type);
    // The same for a booster given away (the battle's restart): the bar keeps its saved one.
    void UseFreeSkill(BoosterType type);
    // Puts every running booster on a character rebuilt while they run.
    void ApplyActiveSkills(PlayerController* player);
    bool IsBoosterActive(BoosterType type) const;
    bool IsAnyBoosterActive() const;
    // Seconds left; 0 when not running.
    float GetBoosterTimer(BoosterType type) const;
    const Booster& GetBooster(BoosterType type) const;
    // Every booster becomes a fresh inactive one, without its end steps.
    void ResetActiveSkills();
    void DisableBooster(BoosterType type);

    void FindInGameScreen();
    void FindLevelManager();
    void FindBattleManager();
    // Opens the timed offers once the first tutorial has ended.
    engine::Routine SpawnBoostersAfterTutorial();

    void OnUpdate(BoosterType type);
    void OnEnded(BoosterType type);

    // The three steps of a tick.
    void BoostersLifeTime();
    void OfferBoosters();
    void BoostersOfferLifeTime();
    void TryOfferBooster(int level, bool& isBoosterShowed, int boosterIndex);
    void ResetNextBoosterOffer();

    bool IsOffering() const { return isOffering; }
    bool CanOffering() const { return canOffering; }
    int BoosterOfferIndex() const { return boosterOfferIndex; }
    bool IsTicking() const { return _ticksStarted; }
    const BoostersPackConfig& PackConfig() const { return boostersPackConfig; }
    // Steady wall-clock seconds of the last closed rewarded advert or offer, so a clock set back
    // holds no offer back; the lowest value at start.
    double LastRVTime() const { return lasRVTime; }

    // Level offers already made in this app run.
    static bool& isLevelFourBoosterShowed();
    static bool& isLevelSevenBoosterShowed();
    static bool& isLevelTenBoosterShowed();

    // Boot-object tick; skipped in the review phase.
    void Tick();
    // Every closed rewarded advert.
    void OnRewardedHiden();

private:
    void StartSkill(BoosterType type, bool spendsSaved);
    void StartTicks();
    void OnToolkitInitialized();
    void Offer(int boosterIndex, bool* isBoosterShowed);
    bool IsOfferBlockedByRunningBooster() const;
    // The local characters the boosters apply to: the level's and the battle's.
    std::vector<PlayerController*> LocalPlayers() const;
    InGameScreen* OpenInGameScreen() const;
    BoosterItem* BattleBoosterItem(BoosterType type) const;

    BoostersPackConfig boostersPackConfig;
    StaticDataService* dataService;
    ScreensService* screensService;
    // Insertion order DoubleHand, DoubleMass, AutoClick is the tick order.
    std::vector<std::pair<BoosterType, Booster>> boosters;
    engine::Ref<InGameScreen> inGameScreen;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<BattleManager> battleManager;
    bool canOffering = false;
    bool isOffering = false;
    int boosterOfferIndex = 0;
    double lasRVTime;

    bool _ticksStarted = false;
    engine::Connection _initializedHandler;
    engine::Connection _tickHandler;
    engine::Connection _rewardedHiddenHandler;
    engine::Connection _remoteConfigHandler;
    bool _rewardedHiddenSubscribed = false;
};
