#include "Content/Scenes/Scenes.h"
#include "Content/UiBuilder.h"
#include "Scripts/Data/Enums/ScreenID.h"
#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/LoadingCurtain.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/Sdks/InternetConnectionTracker.h"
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
    // The interface's input and camera serve every scene.
    auto* eventSystem = engine::GameObject::Create("EventSystem");
    eventSystem->AddComponent<engine::EventSystem>();
    engine::Object::DontDestroyOnLoad(eventSystem);

    auto* uiCamera = engine::GameObject::Create("UICamera");
    uiCamera->SetTag(ScreensService::UICameraTag);
    engine::Object::DontDestroyOnLoad(uiCamera);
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
    auto* adNotifierHolder = UiBuilder::Stretched("AdNotifierHolder", adNotifier->transform());
    adNotifierHolder->AddComponent<ScreensHolder>()->windowIDs = {ScreenID::AdNotifierScreen};
    engine::Instantiate(*engine::Engine::Instance().FindTemplate("Screens/AdNotifierScreen"),
                        adNotifierHolder->transform());

    // Read by every interstitial request; it keeps itself across scene loads.
    engine::GameObject::Create("InternetConnectionTracker")->AddComponent<InternetConnectionTracker>();

    auto* curtain =
        engine::Instantiate<LoadingCurtain>(*engine::Engine::Instance().FindTemplate("LoadingCurtain"));

    auto* boot = engine::GameObject::Create("GameBootstrapper")->AddComponent<GameBootstrapper>();
    boot->curtain = curtain;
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
