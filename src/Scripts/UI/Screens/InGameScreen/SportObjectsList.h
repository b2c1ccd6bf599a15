/*
 * Declares the component that keeps the row of cards and turns their clicks into purchases. Init
 * can be called again to rebuild the row, while the services found in Awake stay.
 */
#pragma once
#include <string>
#include <vector>

#include "Scripts/Configs/PlayerSportObjectConfig.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
class InGameScreen;
class LevelManager;
class SportObjectItem;
class SportObjectsService;
class TutorialsService;

// The cards of the current, the next and the following sport objects.
class SportObjectsList : public engine::Component {
public:
    // Template name of one card.
    std::string itemTemplate;
    engine::Ref<engine::Transform> holder;
    // Gap between cards side by side.
    float itemsSpacing = 24;

    void Awake() override;
    void Init(InGameScreen* inGameScreen,
              const std::vector<PlayerSportObjectConfig>& playerSportObjectConfigs);
    // The config tells what the pressed card was offering, so a card that no longer matches the
    // next object can be turned down.
    void OnBuyButtonPressed(bool withAd, const PlayerSportObjectConfig& sportObjectConfig);
    const std::vector<engine::Ref<SportObjectItem>>& SpawnedItems() const { return _spawnedItems; }

    static constexpr const char* NextSportObjectPlacement = "next_sport_object";

private:
    // Uses the card's own width for the step, so an even row needs cards of equal width.
    void PlaceCard(SportObjectItem* item, int index);

    std::vector<engine::Ref<SportObjectItem>> _spawnedItems;
    // Null until Awake, and after it if the service is not found, so it is checked at each press.
    SportObjectsService* _sportObjectsService = nullptr;
    TutorialsService* _tutorialsService = nullptr;
    engine::Ref<LevelManager> _levelManager;
    engine::Ref<InGameScreen> _inGameScreen;
};
