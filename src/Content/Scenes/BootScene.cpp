/*
 * Builds the first scene, which sets up what later scenes rely on: interface input and camera, the
 * root that screens are placed under, the advert panel, effects, notifications and the loading
 * curtain. Other code finds the interface parts by tag and the holders by the screen ids they
 * list. The bootstrapper that starts the game comes last, when everything else in the scene
 * exists. The templates must already be registered.
 */
#include "Content/Scenes/Scenes.h"
#include "Content/UiBuilder.h"
#include "Scripts/Data/Enums/ScreenID.h"
#include "Scripts/Helpers/Fx/ExampleFxManager.h"
#include "Scripts/Helpers/Fx/FXManager.h"
#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/LoadingCurtain.h"
#include "Scripts/MyServices/Notifications/NotificationService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/Sdks/AppRating.h"
#include "Scripts/Sdks/InternetConnectionTracker.h"
#include "Scripts/UI/Misc/ScreensHolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"

namespace Scenes {
namespace {
// The holder fills its parent and lists the screen ids that belong under it. The list is taken by
// value and moved into the component, so a caller can pass a braced list without a further copy.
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
    // The tags come from the screens service's own constants, so the scene and the service cannot
    // drift apart on a name.
    uiCamera->SetTag(ScreensService::UICameraTag);
    engine::Object::DontDestroyOnLoad(uiCamera);
    uiCamera->AddComponent<engine::Camera>();

    // The persistent interface root: screens go under its holders.
    auto* uiRoot = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
    uiRoot->SetTag(ScreensService::UIRootTag);
    // The canvas orders form a stack: the level's balloon advert at 5, the screens at 10, the
    // testers' canvas at 20 and the advert countdown at 50. A new canvas needs a number that fits
    // between its neighbours.
    uiRoot->AddComponent<engine::Canvas>()->SetSortingOrder(10);
    // An id is listed under one holder only, across these two and the advert holder below. A new
    // screen has to be added to one of the lists to have a place here.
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
    // Made here along with its holder. The template is used without a null check, so it has to be
    // registered before this scene is built; the same holds for the curtain below.
    engine::Instantiate(*engine::Engine::Instance().FindTemplate("Screens/AdNotifierScreen"),
                        adNotifierHolder->transform());

    // Read by every interstitial request; it keeps itself across scene loads.
    engine::GameObject::Create("InternetConnectionTracker")->AddComponent<InternetConnectionTracker>();

    // The effect pool keeps itself across scene loads.
    auto* fx = engine::GameObject::Create("FXManager");
    auto* fxManager = fx->AddComponent<FXManager>();
    // The settings are optional: when the resource does not load, the manager keeps what it was
    // created with.
    if (auto settings = engine::Resources::Load<FxSettings>("Configs/FxSettings"))
        fxManager->SetFxSettings(*settings);
    fx->AddComponent<ExampleFxManager>();

    // Lives for the whole run: the app's end schedules the next invitations.
    auto* notifications = engine::GameObject::Create("NotificationService");
    engine::Object::DontDestroyOnLoad(notifications);
    notifications->AddComponent<NotificationService>();
    engine::GameObject::Create("AppRating")->AddComponent<AppRating>();

    auto* curtain =
        engine::Instantiate<LoadingCurtain>(*engine::Engine::Instance().FindTemplate("LoadingCurtain"));

    auto* boot = engine::GameObject::Create("GameBootstrapper")->AddComponent<GameBootstrapper>();
    // The curtain is handed over after AddComponent returns, so the bootstrapper cannot count on
    // it in its constructor.
    boot->curtain = curtain;
}

} // namespace Scenes
