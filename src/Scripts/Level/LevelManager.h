#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Player/ILevelManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Material;
class Transform;
} // namespace engine
class CurrencyService;
class InGameScreen;
class InputService;
class PendingGrant;
class PlayerController;
class RewardsService;
class StaticDataService;
class TutorialsService;
struct PlayerSkinConfig;
struct PlayersConfig;

// The level scene's conductor: spawns and dresses the characters, sells the mass, pays what
// the adverts hand it, tints the sky and paces the in-level interstitial.
class LevelManager : public engine::Component, public ILevelManager {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> enemiesHolder;
    engine::Ref<engine::Transform> localPlayerHolder;
    engine::Ref<engine::GameObject> earthModel;

    // Seconds counted in the level over the whole run; never reset.
    static int& customfirstinterstep();
    static constexpr const char* InMiddleGamePlacement = "in_middle_game";

    void Init();
    // The level is being left (its scene stays until the curtain is up): no more interstitials from it.
    void StopInterstitialTimer();
    void SetInGameScreen(InGameScreen* screen);
    // Sells all mass for money (times the rewarded sale's multiplier withAd).
    void ConvertPlayerMassToMoney(bool withAd);
    void GetMoney(float money);
    void GetTicket(float amount);
    void UpdateSkybox() override;
    void OnDestroy() override;
    void UpdateEarthVisibility() {}
    PlayerController* SpawnPlayer(bool isLocal);
    std::string SetTextForTickets() const;
    static std::string TicketsText(float progress);

    PlayerController* LocalPlayer() const override { return _localPlayer.get(); }
    const ::PlayersConfig& PlayersConfig() const;
    const std::vector<engine::Ref<PlayerController>>& PlayerControllers() const { return _playerControllers; }
    // The skin the local player is dressed in by Init.
    const PlayerSkinConfig* ChooseLocalSkin() const;
    // Interstitial requests this level manager has made (the advert glue decides what shows).
    int InterstitialRequests() const { return _interstitialRequests; }

private:
    engine::Routine InterstitialTimer();
    engine::Routine TicketRoutine(std::shared_ptr<PendingGrant> part);
    // Adds a quarter ticket (four make a whole one at once); the progress it reached.
    static float AddTicketPart(CurrencyService& currency);
    float TicketProgress() const;
    // The counter's text and bar for that progress.
    void ShowTicketProgress(float progress);
    void PayMoney(float amount);
    void RequestInterstitial();

    engine::Ref<PlayerController> _localPlayer;
    StaticDataService* _dataService = nullptr;
    InputService* _inputService = nullptr;
    CurrencyService* _currencyService = nullptr;
    TutorialsService* _tutorialsService = nullptr;
    RewardsService* _rewardsService = nullptr;
    std::shared_ptr<engine::Material> _skyboxMat;
    std::vector<engine::Ref<PlayerController>> _playerControllers;
    engine::Coroutine _interstitialTimer;
    engine::Ref<InGameScreen> _inGameScreen;
    // Ticket parts handed in and still waiting to be added.
    std::vector<std::shared_ptr<PendingGrant>> _ticketParts;
    engine::Connection _earthVisibility;
    int _interstitialRequests = 0;
};
