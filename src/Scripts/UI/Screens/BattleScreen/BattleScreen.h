#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/Enums/BoosterType.h"
#include "Scripts/UI/Screens/UIScreenAnimated.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine
class BattleManager;
class BattlePlayerController;
class BoosterItem;

// The battle's HUD: the tap area, the timer, both mass counters, the sport-object fill and
// the saved boosters.
class BattleScreen : public UIScreenAnimated {
public:
    // Set on the template.
    engine::Ref<engine::Button> bgButton;
    engine::Ref<engine::Text> localPlayerMassText;
    engine::Ref<engine::Text> enemyPlayerMassText;
    engine::Ref<engine::Text> timerText;
    std::string boosterItemPref;
    engine::Ref<engine::Transform> boosterItemsHolder;
    engine::Ref<engine::GameObject> tapToStartObj;
    engine::Ref<engine::Image> sportObjectIconImage;
    engine::Ref<engine::Image> sportObjectFillImage;

    engine::Text* LocalPlayerMassText() const { return localPlayerMassText.get(); }
    engine::Text* EnemyPlayerMassText() const { return enemyPlayerMassText.get(); }
    engine::Button* BgButton() const { return bgButton.get(); }

    ScreenID GetScreenID() const override { return ScreenID::BattleScreen; }
    void Initialize() override;
    void OnDestroy() override;

    void UpdateTimer();
    // The first tap: the "tap to start" hint goes.
    void StartBattle();
    // The mass worth of the height the participant gained in this battle.
    void UpdateMassText(BattlePlayerController* player, engine::Text* text);
    BoosterItem* GetBoosterItem(BoosterType type) const;
    void RemoveBooster(BoosterType type);
    engine::Routine SportObjectFillAnimation(float duration);
    const std::vector<engine::Ref<BoosterItem>>& BoosterItems() const { return _boosterItems; }

private:
    void SpawnSavedBoosters();

    std::vector<engine::Ref<BoosterItem>> _boosterItems;
    engine::Ref<BattleManager> _battleManager;
    engine::Connection _bendArm;
};
