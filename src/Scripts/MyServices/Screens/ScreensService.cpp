/*
 * Opens, finds and closes UI screens, and keeps the references to the UI root, effects layer and
 * camera current. Open returns a screen that is already live, or instantiates its template under
 * the holder that lists its id and tracks the copy in _openedWindows. Close moves the screen to
 * _closingWindows before its fade, so FindOpen stops seeing it while CloseAll still reaches it.
 * Both lists hold Refs that read as null once the object is destroyed, so a screen removed
 * elsewhere simply counts as not open.
 */
#include "Scripts/MyServices/Screens/ScreensService.h"

#include <algorithm>

#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/UI/Misc/ScreensHolder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scheduler.h"
#include "engine/Template.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/WallClock.h"

ScreensService::ScreensService(StaticDataService* staticDataService) : _staticData(staticDataService) {
    UpdateRoots();
    UpdateCanvasWidth();
}

std::string ScreensService::NameOf(ScreenID screenID) {
    switch (screenID) {
    case ScreenID::Unknown:
        return "Unknown";
    case ScreenID::MenuScreen:
        return "MenuScreen";
    case ScreenID::InGameScreen:
        return "InGameScreen";
    case ScreenID::DailyRewardsScreen:
        return "DailyRewardsScreen";
    case ScreenID::LevelRewardScreen:
        return "LevelRewardScreen";
    case ScreenID::BoosterOfferScreen:
        return "BoosterOfferScreen";
    case ScreenID::StoreScreen:
        return "StoreScreen";
    case ScreenID::UpgradeScreen:
        return "UpgradeScreen";
    case ScreenID::BattleLobbyScreen:
        return "BattleLobbyScreen";
    case ScreenID::BattleScreen:
        return "BattleScreen";
    case ScreenID::BattleResultScreen:
        return "BattleResultScreen";
    case ScreenID::AdNotifierScreen:
        return "AdNotifierScreen";
    }
    // The switch has no default, so a value outside the list ends up here and is named by its
    // number.
    return std::to_string(static_cast<int>(screenID));
}

UIScreenAnimated* ScreensService::FindOpen(ScreenID screenID) const {
    for (const auto& ref : _openedWindows)
        if (UIScreenAnimated* screen = ref.get())
            if (screen->GetScreenID() == screenID)
                return screen;
    return nullptr;
}

UIScreenAnimated* ScreensService::Open(ScreenID screenID, std::any data, std::function<void()> callback) {
    // A screen that is already open is only shown again; the new data and callback are not used.
    if (UIScreenAnimated* open = FindOpen(screenID)) {
        open->Show();
        return open;
    }
    // Looked up again before each new screen, because GetWindowHolder needs a live root and there
    // may have been none at construction.
    UpdateRoots();
    const engine::Template* prefab = _staticData ? _staticData->LoadWindow(screenID) : nullptr;
    if (!prefab) {
        engine::Log::Error("There is no screen template for " + NameOf(screenID));
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*prefab, GetWindowHolder(screenID));
    auto* screen = copy ? copy->GetComponent<UIScreenAnimated>() : nullptr;
    if (!screen) {
        engine::Log::Error("The template of " + NameOf(screenID) + " has no screen on its root");
        // Nothing of a failed open stays behind.
        if (copy)
            engine::Object::Destroy(copy);
        return nullptr;
    }
    // Tracked before Initialize, so code run from there already finds the screen open. The data is
    // set first so that Initialize can use it.
    _openedWindows.emplace_back(screen);
    screen->SetData(std::move(data));
    screen->Initialize();
    if (callback)
        callback();
    return screen;
}

engine::Task<> ScreensService::OpenDelayed(ScreenID screenID, std::any data, std::function<void()> callback,
                                           float delay, std::function<bool()> condition,
                                           std::function<bool()> dropped) {
    // The deadline is fixed before the first wait, so time lost between polls does not add to the
    // delay.
    double until = engine::WallClock::SteadySeconds() + delay;
    co_await engine::PollAwaiter([until] { return engine::WallClock::SteadySeconds() >= until; }, delay <= 0);
    // The dropped test comes first, so an abandoned request no longer evaluates its condition.
    while (!(dropped && dropped()) && condition && !condition())
        co_await engine::Delay(100);
    // Asked again because a drop may be what ended the loop, and without a condition the loop
    // never asks at all.
    if (dropped && dropped())
        co_return;
    Open(screenID, std::move(data), std::move(callback));
}

// The unnamed flag has no effect. When the screen is not open, onClosed is not called either.
void ScreensService::Close(ScreenID screenID, bool, std::function<void()> onClosed, bool immediately) {
    UIScreenAnimated* screen = FindOpen(screenID);
    if (!screen)
        return;
    // Off the open list before the fade starts, so an Open of the same id meanwhile makes a fresh
    // copy and does not return the one about to be destroyed.
    std::erase_if(_openedWindows,
                  [screen](const engine::Ref<UIScreenAnimated>& r) { return r.get() == screen; });
    std::erase_if(_closingWindows, [](const engine::Ref<UIScreenAnimated>& r) { return !r; });
    _closingWindows.emplace_back(screen);
    (void)CloseAsync(engine::Ref<UIScreenAnimated>(screen), std::move(onClosed), immediately);
}

// Takes the Ref by value, so the coroutine has its own copy to test after the fade. A screen
// destroyed in between ends the close without calling onClosed.
engine::Task<> ScreensService::CloseAsync(engine::Ref<UIScreenAnimated> screen,
                                          std::function<void()> onClosed, bool immediately) {
    if (!immediately)
        co_await screen->Hide();
    // Gone during its fade-out (CloseAll): that close never finished.
    if (!screen)
        co_return;
    engine::Object::Destroy(screen->gameObject());
    if (onClosed)
        onClosed();
}

void ScreensService::CloseAll() {
    // Emptied before anything is destroyed, so a call back into this service during the teardown
    // does not touch the list being walked.
    auto open = std::move(_openedWindows);
    _openedWindows.clear();
    // Screens still fading out go at once too, so none outlives a scene change.
    auto closing = std::move(_closingWindows);
    _closingWindows.clear();
    open.insert(open.end(), closing.begin(), closing.end());
    for (auto& ref : open)
        if (UIScreenAnimated* screen = ref.get())
            engine::Object::Destroy(screen->gameObject());
}

// The screen stays on the open list, so a later Open shows this same copy again.
void ScreensService::Hide(ScreenID screenID) {
    if (UIScreenAnimated* screen = FindOpen(screenID))
        (void)screen->Hide();
}

// Switches the object on or off without a fade; it stays on the open list either way.
void ScreensService::ToggleWindow(ScreenID screenID, bool status) {
    if (UIScreenAnimated* screen = FindOpen(screenID))
        screen->gameObject()->SetActive(status);
}

// Counts hidden and inactive screens too, as neither leaves the list; those fading out after Close
// are not included.
int ScreensService::OpenedCount() const {
    return static_cast<int>(std::count_if(_openedWindows.begin(), _openedWindows.end(),
                                          [](const engine::Ref<UIScreenAnimated>& r) { return bool(r); }));
}

bool ScreensService::IsOnlyScreenOpened(ScreenID screenID) const {
    return OpenedCount() == 1 && FindOpen(screenID) != nullptr;
}

// The holder is cached per id and searched for again once the cached one is destroyed. The
// fallback to the UI root is cached as well, so the warning is not repeated at every open while
// that root lives.
engine::Transform* ScreensService::GetWindowHolder(ScreenID screenID) {
    auto it = _windowHolder.find(screenID);
    if (it == _windowHolder.end() || !it->second) {
        engine::Transform* holder = nullptr;
        if (_uiRoot)
            for (ScreensHolder* candidate : _uiRoot->gameObject()->GetComponentsInChildren<ScreensHolder>()) {
                auto& ids = candidate->windowIDs;
                // The first holder found that lists the id wins.
                if (std::find(ids.begin(), ids.end(), screenID) != ids.end()) {
                    holder = candidate->transform();
                    break;
                }
            }
        if (!holder) {
            engine::Log::Warning(engine::Format("There is no holder for {0}", NameOf(screenID)));
            holder = _uiRoot.get();
        }
        it = _windowHolder.insert_or_assign(screenID, engine::Ref<engine::Transform>(holder)).first;
    }
    engine::Transform* holder = it->second.get();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(holder)) {
        // Worked out on each call, since hasBanner can change between opens: a banner size of 150
        // lifts the bottom edge to 150, and no banner puts it back to 0. The left offset is kept.
        float bottom = 0;
        if (_staticData && _staticData->DataHolder().hasBanner)
            if (auto* config = _staticData->TryGetMainGameConfig())
                bottom = config->adBannerPlaceSize;
        rect->SetOffsetMin({rect->offsetMin().x, bottom});
    }
    return holder;
}

void ScreensService::UpdateRoots() {
    if (!_uiRoot) {
        if (engine::GameObject* root = engine::GameObject::FindWithTag(UIRootTag)) {
            _uiRoot = root->transform();
            // The root survives scene changes, so this block is skipped while it lives, along with
            // the effects layer and notifier lookups inside it.
            engine::Object::DontDestroyOnLoad(root);
        }
        if (engine::GameObject* top = engine::GameObject::FindWithTag(UITopLayerTag))
            _uiVfxRoot = top->transform();
        if (engine::GameObject* notifier = engine::GameObject::FindWithTag("AdNotifier"))
            engine::Object::DontDestroyOnLoad(notifier);
    }
    // Checked apart from the root, because the camera may go with its scene while the root stays.
    if (!_uiCamera)
        if (engine::GameObject* cameraObject = engine::GameObject::FindWithTag(UICameraTag))
            _uiCamera = cameraObject->GetComponent<engine::Camera>();
    // Assigned on every call, so a newly found camera reaches a canvas that was kept.
    if (_uiRoot)
        if (auto* canvas = _uiRoot->gameObject()->GetComponent<engine::Canvas>())
            canvas->SetWorldCamera(_uiCamera.get());
    UpdateCanvasWidth();
}

void ScreensService::UpdateCanvasWidth() {
    // With no root, or one that is not a RectTransform, the cast gives null and the last known
    // size stays.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(_uiRoot.get()))
        _canvasSize = {rect->rect().width, rect->rect().height};
}
