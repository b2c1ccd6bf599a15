#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/Enums/BoosterType.h"
#include "Scripts/Data/Enums/CurrencyID.h"
#include "Scripts/Helpers/ShownNumber.h"
#include "Scripts/UI/Screens/UIScreenAnimated.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
class Transform;
} // namespace engine
class BoosterItem;
class InGameItemsPool;
class CurrencyService;
class LevelManager;
class RewardedResetHeight;
class SportObjectsList;
class SportObjectsService;
class TutorialsService;
class UpgradesService;
class AbstractPlayerHeight;

// The level's screen: taps on its free part lift the local player; it shows mass and money,
// sells, and opens the store, the upgrades and the battle.
class InGameScreen : public UIScreenAnimated {
public:
    // Set on the template.
    engine::Ref<engine::GameObject> TicketsCounter;
    std::string boosterItemPref;
    engine::Ref<engine::Transform> boosterItemsHolder;
    engine::Ref<engine::Text> massText;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> ticketsText;
    engine::Ref<engine::Slider> ticketsProgressBar;
    engine::Ref<SportObjectsList> sportObjectsList;
    engine::Ref<engine::RectTransform> massIncomeItemsBounds;
    engine::Ref<engine::Button> storeButton;
    engine::Ref<engine::Button> upgradesButton;
    engine::Ref<engine::Button> battleButton;
    engine::Ref<engine::GameObject> upgradesNotif;
    engine::Ref<engine::Text> upgradesNotifAmountText;
    engine::Ref<engine::GameObject> storeNotif;
    engine::Ref<engine::Text> storeNotifAmountText;
    engine::Ref<engine::Button> tapButton;
    engine::Ref<engine::Button> resetHeightButton;
    engine::Ref<RewardedResetHeight> resetHeightRwButton;

    engine::Text* MoneyText() const { return moneyText.get(); }
    engine::Text* TicketsText() const { return ticketsText.get(); }
    engine::Slider* TicketsProgressBar() const { return ticketsProgressBar.get(); }
    engine::Button* StoreButton() const { return storeButton.get(); }

    ScreenID GetScreenID() const override { return ScreenID::InGameScreen; }
    void Initialize() override;
    engine::Task<> Hide() override;

    // A bar button for each listed type that has none yet; each such type is saved.
    void SpawnBoosters(const std::vector<BoosterType>& types);
    void SpawnSavedItems(const std::vector<BoosterType>& types) { SpawnBoosters(types); }
    void RemoveBooster(BoosterType type);
    BoosterItem* GetBoosterItem(BoosterType type) const;
    const std::vector<engine::Ref<BoosterItem>>& BoosterItems() const { return boosterItems; }
    static std::string FormatMass(float mass);

    // A tap on the free part of the screen (also what the tap test runs).
    void OnTap();
    void UpdateNotif();
    void UpdateBattleButton();
    ::LevelManager* LevelManager() const { return levelManager.get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsTapThisFrame() const;
    void SpawnTapEffect();
    void SpawnMassIncomeItem();
    // Made with the first label or tap circle; goes with the screen.
    InGameItemsPool* ItemsPool();
    void UpdateMassText();
    void OnSportObjectChanged();
    void OnPlainSale();
    void OnRewardedSale();
    void OpenUpgrades();
    void EnterBattle();
    void UnbindAll();

    engine::Ref<::LevelManager> levelManager;
    CurrencyService* currencyService = nullptr;
    SportObjectsService* sportObjectsService = nullptr;
    TutorialsService* tutorialsService = nullptr;
    UpgradesService* upgradesService = nullptr;
    std::vector<engine::Ref<BoosterItem>> boosterItems;

    engine::Ref<engine::Text> _boundMoneyText;
    engine::Connection _currencyAdded;
    engine::Connection _sportObjectChanged;
    engine::Connection _upgraded;
    engine::Connection _heightAdded;
    engine::Connection _oneTimeHeightAdded;
    ShownNumber _shownMass;
    engine::Ref<InGameItemsPool> _itemsPool;
};
