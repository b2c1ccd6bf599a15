#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Data/Enums/ScreenID.h"
#include "Scripts/Infrastructure/Service.h"
#include "Scripts/UI/Screens/UIScreenAnimated.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine
class StaticDataService;

// Opens screens by id under their holders in the persistent interface root, keeps
// the open ones, and closes them one by one with a fade-out or all at once.
class ScreensService : public Service {
public:
    static constexpr const char* UIRootTag = "UIRoot";
    static constexpr const char* UICameraTag = "UICamera";
    static constexpr const char* UITopLayerTag = "UITopLayer";
    static constexpr const char* UIAdBannerTag = "UIAdBanner";

    explicit ScreensService(StaticDataService* staticDataService);

    // An open screen fades in again and keeps its data; otherwise a new copy is
    // made, handed `data`, initialised, and `callback` runs. Null when the id has
    // no template.
    UIScreenAnimated* Open(ScreenID screenID, std::any data = {}, std::function<void()> callback = {});
    // Waits `delay` seconds of wall-clock time (a clock set back meanwhile counts as
    // no time passing), then while `condition` says no,
    // asks again every 100 ms; then opens. Opens nothing once `dropped` says so.
    engine::Task<> OpenDelayed(ScreenID screenID, std::any data, std::function<void()> callback, float delay,
                               std::function<bool()> condition = {}, std::function<bool()> dropped = {});
    void Close(ScreenID screenID, bool needToClearAdBanner = true, std::function<void()> onClosed = {},
               bool immediately = false);
    // Destroys every open screen at once, without its hide step, and cuts short
    // the closes still fading out (their onClosed does not run).
    void CloseAll();
    void Hide(ScreenID screenID);
    void ToggleWindow(ScreenID screenID, bool status);
    template <class T> bool TryGet(ScreenID screenID, T*& screen) const {
        UIScreenAnimated* found = FindOpen(screenID);
        screen = found ? dynamic_cast<T*>(found) : nullptr;
        return screen != nullptr;
    }
    bool IsOnlyScreenOpened(ScreenID screenID) const;
    int OpenedCount() const;

    engine::Transform* GetWindowHolder(ScreenID screenID);
    void UpdateRoots();
    void UpdateCanvasWidth();

    engine::Vector2 CanvasSize() const { return _canvasSize; }
    engine::Transform* UIRoot() const { return _uiRoot.get(); }
    engine::Camera* UICamera() const { return _uiCamera.get(); }
    engine::Transform* UIVfxRoot() const { return _uiVfxRoot.get(); }

    static std::string NameOf(ScreenID screenID);

private:
    UIScreenAnimated* FindOpen(ScreenID screenID) const;
    engine::Task<> CloseAsync(engine::Ref<UIScreenAnimated> screen, std::function<void()> onClosed,
                              bool immediately);

    StaticDataService* _staticData;
    std::vector<engine::Ref<UIScreenAnimated>> _openedWindows;
    // Closed, still fading out.
    std::vector<engine::Ref<UIScreenAnimated>> _closingWindows;
    std::map<ScreenID, engine::Ref<engine::Transform>> _windowHolder;
    engine::Vector2 _canvasSize;
    engine::Ref<engine::Transform> _uiRoot;
    engine::Ref<engine::Transform> _uiVfxRoot;
    engine::Ref<engine::Camera> _uiCamera;
};
