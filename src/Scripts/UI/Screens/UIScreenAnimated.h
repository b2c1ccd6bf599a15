#pragma once
#include <any>

#include "Scripts/Data/Enums/ScreenID.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Task.h"

namespace engine {
class CanvasGroup;
}
class StaticDataService;
class ScreensService;
struct UIGeneralConfig;

// Base of every screen: fades in when it opens and out when it closes; data is
// handed in before it initialises.
class UIScreenAnimated : public engine::Component {
public:
    engine::Color adBannerPlaceColor;

    // The screen's identifier (a method named after the type would hide it).
    virtual ScreenID GetScreenID() const = 0;
    // Adds the canvas group, takes the services and starts the fade-in. Overrides
    // call this first.
    virtual void Initialize();
    // Nothing happens without data.
    virtual void SetData(std::any dataToSet);
    virtual void OnClose() {}
    virtual void OnDataSet(const std::any& /*dataToSet*/) {}
    // Fades in from transparent; not awaitable.
    virtual void Show();
    // Fades out; neither deactivates nor destroys the object.
    virtual engine::Task<> Hide();

    float ShowDuration() const;
    float HideDuration() const;
    // Bound to close buttons.
    void CloseItself();

    engine::CanvasGroup* canvasGroup() const { return _canvasGroup; }
    const std::any& Data() const { return data; }

protected:
    std::any data;
    StaticDataService* dataService = nullptr;
    ScreensService* screensService = nullptr;
    const UIGeneralConfig* uiGeneralConfig = nullptr;

private:
    engine::Task<> FadeIn();
    engine::CanvasGroup* _canvasGroup = nullptr;
};
