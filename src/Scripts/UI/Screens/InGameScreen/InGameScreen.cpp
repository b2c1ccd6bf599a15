/*
 * Runs the main play screen, where taps lift the local player and the gathered mass is sold for
 * money. Initialize finds the level and the services, wires the buttons, and subscribes to height,
 * currency, upgrade and sport-object events; from then on those events redraw the labels, badges
 * and battle button. Tap circles and floating mass labels come from one pool made on first use.
 * The booster bar and the savedBoosters list are changed together, so the bar can be rebuilt on
 * the next Initialize.
 */
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"

#include <algorithm>

#include "Modules/Utils/FloatToUiExtension.h"
#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/States/BattleState.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/LoadingScene/LoadingSceneService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "Scripts/MyServices/Tutorials/TutorialsService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/UI/Screens/InGameScreen/BoosterItem.h"
#include "Scripts/UI/Screens/InGameScreen/InGameItemsPool.h"
#include "Scripts/UI/Screens/InGameScreen/MassIncomeItem.h"
#include "Scripts/UI/Screens/InGameScreen/RewardedResetHeight.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectsList.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/NumberFormat.h"
#include "engine/Random.h"
#include "engine/Rendering/Camera.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace {
constexpr const char* MultiplyMassSalePlacement = "multiply_mass_sale";

// Folds the player test into the module lookup, so a caller has one pointer to check.
AbstractPlayerHeight* HeightOf(PlayerController* player) {
    return player ? player->Modules().Single<AbstractPlayerHeight>() : nullptr;
}
} // namespace

void InGameScreen::Awake() {
    // The button is hidden by scale because Initialize later sets its active state, which would
    // undo a plain deactivation.
    if (GlobalVariables::IsReviewPhase() && storeButton)
        storeButton->transform()->SetLocalScale(engine::Vector3::zero());
}

void InGameScreen::Initialize() {
    UIScreenAnimated::Initialize();

    levelManager = engine::FindObjectOfType<::LevelManager>();
    if (levelManager)
        levelManager->SetInGameScreen(this);

    auto& services = AllServices::Container();
    currencyService = services.Single<CurrencyService>();
    sportObjectsService = services.Single<SportObjectsService>();
    tutorialsService = services.Single<TutorialsService>();
    upgradesService = services.Single<UpgradesService>();
    if (auto* boosters = services.Single<BoostersService>())
        boosters->FindInGameScreen();

    if (resetHeightButton)
        resetHeightButton->onClick.AddListener<&InGameScreen::OnPlainSale>(this);
    if (resetHeightRwButton && resetHeightRwButton->Button())
        resetHeightRwButton->Button()->onClick.AddListener<&InGameScreen::OnRewardedSale>(this);
    // The store and the battle open once their screens exist in the game.
    if (storeButton) {
        storeButton->gameObject()->SetActive(dataService && dataService->LoadWindow(ScreenID::StoreScreen));
        storeButton->onClick.AddListener([] {
            if (auto* loading = AllServices::Container().Single<LoadingSceneService>())
                loading->LoadStoreScene();
        });
    }
    if (upgradesButton)
        upgradesButton->onClick.AddListener<&InGameScreen::OpenUpgrades>(this);
    if (battleButton)
        battleButton->onClick.AddListener<&InGameScreen::EnterBattle>(this);

    PlayerController* local = levelManager ? levelManager->LocalPlayer() : nullptr;
    if (auto* height = HeightOf(local); height && height->HasEvents()) {
        _heightAdded = height->heightAdded().Connect(this, [this] { UpdateMassText(); });
        _oneTimeHeightAdded = height->oneTimeHeightAdded().Connect(this, [this] { SpawnMassIncomeItem(); });
    }

    if (currencyService && moneyText) {
        currencyService->AddCurrencyText(CurrencyID::Money, moneyText.get());
        // The label that was registered is remembered, since removal has to name the same one. An
        // empty reference means it is already removed, so Hide followed by OnDestroy does not
        // remove it twice.
        _boundMoneyText = moneyText;
    }

    if (sportObjectsService) {
        if (sportObjectsList)
            sportObjectsList->Init(this, sportObjectsService->GetCurrentSportObjects());
        _sportObjectChanged =
            sportObjectsService->sportObjectChanged.Connect(this, [this] { OnSportObjectChanged(); });
    }

    if (currencyService)
        _currencyAdded = currencyService->CurrencyAdded().Connect(this, [this](CurrencyID id) {
            // A lift pays its mass after its last height step; the label must show what a sale pays.
            if (id == CurrencyID::Mass)
                UpdateMassText();
            UpdateNotif();
        });
    if (upgradesService)
        _upgraded = upgradesService->Upgraded().Connect(this, [this] { UpdateNotif(); });

    // The events report only later changes, so the starting state is drawn once by hand from here
    // on.
    UpdateMassText();
    if (tutorialsService)
        tutorialsService->BeginTutorial(TutorialType::Introduce);
    // SpawnBoosters can append to savedBoosters, and growing a vector while looping over it would
    // break the loop, so it gets a copy.
    if (dataService)
        SpawnBoosters(std::vector<BoosterType>(dataService->DataHolder().savedBoosters));
    UpdateBattleButton();
    UpdateNotif();
}

void InGameScreen::OnSportObjectChanged() {
    if (sportObjectsList && sportObjectsService)
        sportObjectsList->Init(this, sportObjectsService->GetCurrentSportObjects());
    // The battle button depends on the index of the current sport object, so it has to be checked
    // again with each change.
    UpdateBattleButton();
}

std::string InGameScreen::FormatMass(float mass) {
    return ToUiFormat(mass);
}

void InGameScreen::UpdateMassText() {
    if (!massText || !currencyService)
        return;
    const float mass = currencyService->GetCurrencyAmount(CurrencyID::Mass);
    // This runs on each height step, so formatting and setting the text are skipped while
    // _shownMass reports no change.
    if (_shownMass.Changes(mass))
        massText->SetText(FormatMass(mass));
}

void InGameScreen::UpdateNotif() {
    // The count is filled in by CanMakeUpgrade. When nothing can be upgraded, the badge is
    // switched off and the amount text is left as it was.
    int upgrades = 0;
    const bool canUpgrade = upgradesService && upgradesService->CanMakeUpgrade(upgrades);
    if (upgradesNotif)
        upgradesNotif->SetActive(canUpgrade);
    if (canUpgrade && upgradesNotifAmountText)
        upgradesNotifAmountText->SetText(engine::Format("{0:F0}", upgrades));
    int storeItems = 0;
    auto* store = AllServices::Container().Single<StoreService>();
    const bool canBuy = store && store->CanBuyAnything(storeItems);
    if (storeNotif)
        storeNotif->SetActive(canBuy);
    if (canBuy && storeNotifAmountText)
        storeNotifAmountText->SetText(engine::Format("{0:F0}", storeItems));
}

void InGameScreen::UpdateBattleButton() {
    if (!dataService)
        return;
    ::DataHolder& data = dataService->DataHolder();
    const int index = data.playerSportObjectsData.currObjectIndex;
    // This runs again on each sport-object change, so the completed flag is what keeps a finished
    // tutorial from starting over.
    if (tutorialsService && !data.tutorialsData.IsCompleted(TutorialType::Battle) && index > 1)
        tutorialsService->BeginTutorial(TutorialType::Battle);
    const auto enemies = static_cast<int>(dataService->MainGameConfig().battleConfig.battleEnemies().size());
    // Both conditions must hold. With 5 enemies, bot indexes 0 to 4 leave a battle to fight and 5
    // hides the button; the object index must be 2 or more.
    if (battleButton)
        battleButton->gameObject()->SetActive(data.currentBattleBotIndex < enemies && index > 1);
}

void InGameScreen::OnPlainSale() {
    if (levelManager)
        levelManager->ConvertPlayerMassToMoney(false);
    if (resetHeightRwButton)
        resetHeightRwButton->TriggerShowRewardedButton();
}

void InGameScreen::OnRewardedSale() {
    auto* ads = Ostrel::OstrelToolKit::Instance().adManager();
    if (!ads)
        return;
    // The advert can outlast this screen, so the callback holds references to the two objects it
    // needs instead of the screen itself. Each reads as null once its object is destroyed and is
    // then skipped.
    engine::Ref<::LevelManager> level = levelManager;
    engine::Ref<RewardedResetHeight> rewarded = resetHeightRwButton;
    ads->ShowRewardedAd(
        MultiplyMassSalePlacement,
        [level, rewarded] {
            if (level)
                level->ConvertPlayerMassToMoney(true);
            if (rewarded)
                rewarded->ApplayReward();
        },
        [] {});
}

void InGameScreen::OpenUpgrades() {
    if (screensService)
        screensService->Open(ScreenID::UpgradeScreen);
}

void InGameScreen::EnterBattle() {
    if (auto* boot = GameBootstrapper::instance())
        if (auto* machine = boot->GameStateMachine())
            machine->Enter<BattleState>();
}

// A mouse press and a new first touch give one shared answer, so a tap reported as both still
// counts once in a frame. A finger that is held or moved does not count, since only the Began
// phase does.
bool InGameScreen::IsTapThisFrame() const {
    if (engine::Input::GetMouseButtonDown(0))
        return true;
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

void InGameScreen::Update() {
    if (!IsTapThisFrame())
        return;
    // A tap on a button or another interface element belongs to that element and must not lift the
    // player as well.
    if (auto* events = engine::EventSystem::current(); events && events->IsPointerOverGameObject())
        return;
    OnTap();
}

void InGameScreen::OnTap() {
    PlayerController* local = levelManager ? levelManager->LocalPlayer() : nullptr;
    if (!local)
        return;
    local->Lift(false);
    SpawnTapEffect();
}

void InGameScreen::SpawnTapEffect() {
    if (!dataService)
        return;
    const engine::Template* effect =
        engine::Resources::LoadTemplate(dataService->MainGameConfig().prefabsConfig.tapEffect);
    engine::Camera* camera = engine::Camera::main();
    if (!effect || !camera)
        return;
    // The mouse position is the fallback; while a finger is down, the first touch takes its place.
    engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::touchCount() > 0) {
        const engine::Vector2 touch = engine::Input::GetTouch(0).position;
        pointer = {touch.x, touch.y, 0};
    }
    const engine::Vector2 position = ConvertHelper::ViewportToRectPos(camera->ScreenToViewportPoint(pointer));
    InGameItemsPool* pool = ItemsPool();
    engine::RectTransform* spawned = pool->Take(*effect, transform());
    if (!spawned)
        return;
    // A pooled copy still has the position of its last use, so it is placed anew each time.
    spawned->SetAnchoredPosition(position);
    // The key is the name Take searches by, which makes the circle available again after one
    // second of game time.
    pool->ReturnAfter(effect->name(), spawned, 1.0f);
}

// The pool is a component of this screen's own object, so it goes away with the screen. It is
// added on the first request and reused afterwards.
InGameItemsPool* InGameScreen::ItemsPool() {
    if (!_itemsPool)
        _itemsPool = gameObject()->AddComponent<InGameItemsPool>();
    return _itemsPool.get();
}

void InGameScreen::SpawnMassIncomeItem() {
    PlayerController* local = levelManager ? levelManager->LocalPlayer() : nullptr;
    engine::RectTransform* bounds = massIncomeItemsBounds.get();
    if (!local || !bounds || !dataService)
        return;
    const engine::Template* prefab =
        engine::Resources::LoadTemplate(dataService->MainGameConfig().prefabsConfig.massIncomeItem);
    if (!prefab)
        return;
    // The label shows the height gain of one lift converted to mass for this player, not the total
    // the player holds.
    const float mass = ConvertHelper::HeightToMass(local->GetHeightIncreaseAmount(), local);
    const engine::Vector2 size = bounds->rect().size();
    // The range is twice the area and is halved when the label is placed: a width of 400 gives
    // -400 to 400 here and -200 to 200 in the end, spread evenly around the anchor.
    const float x = engine::Random::Range(-size.x, size.x);
    const float y = engine::Random::Range(-size.y, size.y);
    InGameItemsPool* pool = ItemsPool();
    engine::RectTransform* spawned = pool->Take(*prefab, bounds);
    auto* item = spawned ? spawned->GetComponent<MassIncomeItem>() : nullptr;
    if (!item)
        return;
    // The label is given the pool and its template's name, the two things needed to return it
    // under the key Take will look for.
    item->ReturnTo(pool, prefab->name());
    if (engine::RectTransform* rect = item->rectTransform())
        rect->SetAnchoredPosition({x * 0.5f, y * 0.5f});
    item->Init(mass);
}

void InGameScreen::SpawnBoosters(const std::vector<BoosterType>& types) {
    const engine::Template* prefab = engine::Resources::LoadTemplate(boosterItemPref);
    for (BoosterType type : types) {
        // A type already in the bar is skipped, so repeated calls and lists with duplicates still
        // give one button per type. The offer screen relies on this when it closes.
        if (GetBoosterItem(type))
            continue;
        // Without the template no button can be made, but savedBoosters is left untouched, so the
        // boosters are kept for a later start.
        if (!prefab)
            break;
        auto* item = engine::Instantiate<BoosterItem>(*prefab, boosterItemsHolder.get());
        if (!item)
            continue;
        // Init has to come before the button joins boosterItems, because it calls OnBoosterEnded,
        // which removes a listed button.
        item->Init(type);
        boosterItems.emplace_back(item);
        if (dataService) {
            auto& saved = dataService->DataHolder().savedBoosters;
            // Boosters restored from the save are in the list already; only a newly offered one is
            // appended.
            if (std::find(saved.begin(), saved.end(), type) == saved.end())
                saved.push_back(type);
        }
    }
}

void InGameScreen::RemoveBooster(BoosterType type) {
    auto it =
        std::find_if(boosterItems.begin(), boosterItems.end(), [type](const engine::Ref<BoosterItem>& item) {
            return item && item->BoosterType() == type;
        });
    if (it == boosterItems.end())
        return;
    // The object is destroyed through the list entry, so this must come before the erase that
    // makes the iterator invalid.
    engine::Object::Destroy((*it)->gameObject());
    boosterItems.erase(it);
    if (dataService) {
        auto& saved = dataService->DataHolder().savedBoosters;
        // The saved entry goes together with the button; otherwise the next Initialize would bring
        // the used booster back. An unknown type has already returned above, with both lists
        // unchanged.
        if (auto found = std::find(saved.begin(), saved.end(), type); found != saved.end())
            saved.erase(found);
    }
}

BoosterItem* InGameScreen::GetBoosterItem(BoosterType type) const {
    for (const auto& item : boosterItems)
        if (item && item->BoosterType() == type)
            return item.get();
    return nullptr;
}

engine::Task<> InGameScreen::Hide() {
    // The bindings are dropped before the wait, so currency, height and sport-object events no
    // longer redraw the screen while it is hiding.
    if (currencyService && _boundMoneyText)
        currencyService->RemoveCurrencyText(CurrencyID::Money, _boundMoneyText.get());
    _boundMoneyText.reset();
    _currencyAdded.Disconnect();
    _sportObjectChanged.Disconnect();
    _heightAdded.Disconnect();
    co_await UIScreenAnimated::Hide();
}

// This may follow a Hide, in which case the empty _boundMoneyText skips the label removal. It also
// ends the upgrade and one-time height subscriptions, whose handlers capture this screen and must
// not be called once it is gone.
void InGameScreen::UnbindAll() {
    if (currencyService && _boundMoneyText)
        currencyService->RemoveCurrencyText(CurrencyID::Money, _boundMoneyText.get());
    _boundMoneyText.reset();
    _currencyAdded.Disconnect();
    _sportObjectChanged.Disconnect();
    _upgraded.Disconnect();
    _heightAdded.Disconnect();
    _oneTimeHeightAdded.Disconnect();
}

void InGameScreen::OnDestroy() {
    // Closing every screen at once skips Hide; nothing of this screen may outlive it.
    UnbindAll();
}
