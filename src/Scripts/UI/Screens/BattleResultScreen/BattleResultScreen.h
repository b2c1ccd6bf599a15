/*
 * Declares the result screen, which is also the roulette's action target but leaves both of its
 * action callbacks empty. The payload is held in an optional that the button handlers test before
 * they act. The roulette reaches the screen through a separate value connection, which lasts until
 * OnDestroy.
 */
#pragma once
#include <optional>

#include "Modules/Roulette/IAction.h"
#include "Scripts/UI/Screens/BattleResultScreen/BattleResultScreenData.h"
#include "Scripts/UI/Screens/UIScreenAnimated.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine
namespace OstrelRoulette {
class RouletteManager;
}
struct BattleScreensConfig;

// The outcome of a battle with its rewarded choices; after a win the multiplier roulette.
class BattleResultScreen : public UIScreenAnimated, public OstrelRoulette::IAction {
public:
    // Set on the template.
    engine::Ref<engine::Image> titleImage;
    engine::Ref<engine::Text> massDifferenceTitleText;
    engine::Ref<engine::Text> massDifferenceText;
    // Root of the losing half. With a payload and a config only one of objLose and objWin is
    // active; without them both are hidden.
    engine::Ref<engine::GameObject> objLose;
    engine::Ref<engine::Button> rwSkipEnemy;
    engine::Ref<engine::Button> loseContinueButton;
    engine::Ref<engine::Button> RestartWithBoosterButton;
    engine::Ref<engine::GameObject> objWin;
    // Activated only after a win; OnDestroy clears the action that points back to this screen.
    engine::Ref<OstrelRoulette::RouletteManager> rouletteManager;
    engine::Ref<engine::Button> rwCollectMass;
    engine::Ref<engine::Button> winContinueButton;
    // Holds the mass difference times the roulette's latest value.
    engine::Ref<engine::Text> rwCollectAmountText;

    // The placement names go to the ad manager and tell it which of the three offers was pressed.
    static constexpr const char* SkipEnemyPlacement = "battle_skip";
    static constexpr const char* RestartPlacement = "battle_restart";
    static constexpr const char* ExtraMassPlacement = "battle_extra_mass";

    ScreenID GetScreenID() const override { return ScreenID::BattleResultScreen; }
    void Initialize() override;
    void OnDataSet(const std::any& dataToSet) override;
    void OnDestroy() override;

    // The roulette's own buttons only stop its arrow; the rewards come from this screen's.
    void OnGetResult(float) override {}
    void OnDecline() override {}

    void UpdateExtraMassText(float multiplier);
    // Points into the screen's own optional, so it is null without a payload and must not be kept
    // across another OnDataSet.
    const BattleResultScreenData* ScreenData() const {
        return _battleScreenData ? &*_battleScreenData : nullptr;
    }

private:
    void OnContinue();
    void OnSkipEnemy();
    void OnRestartWithBooster();
    void OnCollectMass();

    // Empty until OnDataSet receives a BattleResultScreenData, and emptied again by a payload of
    // another type.
    std::optional<BattleResultScreenData> _battleScreenData;
    // Borrowed from uiGeneralConfig and not owned; null until Initialize finds that config.
    const BattleScreensConfig* _battleScreensConfig = nullptr;
    engine::Connection _rouletteValueChanged;
};
