#include "Content/Scenes/Scenes.h"
#include "Content/UiBuilder.h"
#include "Scripts/Data/Enums/ScreenID.h"
#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/LoadingCurtain.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/UI/Misc/ScreensHolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Template.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"

namespace Scenes {
namespace {
void AddHolder(engine::Transform* root, const std::string& name, std::vector<ScreenID> ids) {
    auto* holder = UiBuilder::Stretched(name, root);
    holder->AddComponent<ScreensHolder>()->windowIDs = std::move(ids);
}
} // namespace

void BuildBoot(engine::Scene&) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    auto* uiCamera = engine::GameObject::Create("UICamera");
    uiCamera->SetTag(ScreensService::UICameraTag);
    uiCamera->AddComponent<engine::Camera>();

    // The persistent interface root: screens go under its holders.
    auto* uiRoot = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
    uiRoot->SetTag(ScreensService::UIRootTag);
    uiRoot->AddComponent<engine::Canvas>()->SetSortingOrder(10);
    AddHolder(uiRoot->transform(), "Screens",
              {ScreenID::InGameScreen, ScreenID::UpgradeScreen, ScreenID::StoreScreen,
               ScreenID::BattleLobbyScreen, ScreenID::BattleScreen, ScreenID::BattleResultScreen});
    AddHolder(uiRoot->transform(), "Popups",
              {ScreenID::DailyRewardsScreen, ScreenID::LevelRewardScreen, ScreenID::BoosterOfferScreen});
    UiBuilder::Stretched("UITopLayer", uiRoot->transform())->SetTag(ScreensService::UITopLayerTag);

    // The advert countdown panel lives in its own canvas above the screens.
    auto* adNotifier = engine::GameObject::CreateWith<engine::RectTransform>("AdNotifier");
    adNotifier->SetTag("AdNotifier");
    adNotifier->AddComponent<engine::Canvas>()->SetSortingOrder(50);
    AddHolder(adNotifier->transform(), "AdNotifierHolder", {ScreenID::AdNotifierScreen});

    auto* curtain =
        engine::Instantiate<LoadingCurtain>(*engine::Engine::Instance().FindTemplate("LoadingCurtain"));

    auto* boot = engine::GameObject::Create("GameBootstrapper")->AddComponent<GameBootstrapper>();
    boot->curtain = curtain;
}

void BuildLevel(engine::Scene&) {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
}

void BuildStore(engine::Scene&) {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
}

void BuildBattle(engine::Scene&) {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
}

} // namespace Scenes
