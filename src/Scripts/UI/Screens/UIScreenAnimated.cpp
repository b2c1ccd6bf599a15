/*
 * Gives screens a shared fade in and out over a canvas group, along with the services and config
 * that derived screens use. Initialize prepares these and then shows the screen; CloseItself hands
 * closing over to the screens service.
 */
#include "Scripts/UI/Screens/UIScreenAnimated.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/Tweens/Tweens.h"
#include "engine/Tweens/UITweens.h"
#include "engine/UI/CanvasGroup.h"

void UIScreenAnimated::Initialize() {
    // Has to exist before Show, because both fades return at once without it.
    _canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    auto& services = AllServices::Container();
    dataService = services.Single<StaticDataService>();
    screensService = services.Single<ScreensService>();
    if (dataService)
        uiGeneralConfig = &dataService->MainGameConfig().uiGeneralConfig;
    // Show is virtual, so a derived override runs here, before the rest of a derived Initialize
    // that calls this one first.
    Show();
}

void UIScreenAnimated::SetData(std::any dataToSet) {
    // An empty value is ignored, so earlier data stays and OnDataSet is not called.
    if (!dataToSet.has_value())
        return;
    data = std::move(dataToSet);
    OnDataSet(data);
}

// Drops the task, so callers do not learn when the fade ends.
void UIScreenAnimated::Show() {
    (void)FadeIn();
}

engine::Task<> UIScreenAnimated::FadeIn() {
    if (!_canvasGroup)
        co_return;
    // A fade still running would fight the new one over the alpha.
    engine::Tweens::Kill(_canvasGroup);
    _canvasGroup->SetAlpha(0);
    gameObject()->SetActive(true);
    co_await engine::Tweens::DOFade(_canvasGroup, 1, ShowDuration()).WaitForCompletion();
}

engine::Task<> UIScreenAnimated::Hide() {
    if (!_canvasGroup)
        co_return;
    engine::Tweens::Kill(_canvasGroup);
    co_await engine::Tweens::DOFade(_canvasGroup, 0, HideDuration()).WaitForCompletion();
}

float UIScreenAnimated::ShowDuration() const {
    auto* config = dataService ? dataService->TryGetMainGameConfig() : nullptr;
    // Without a config the duration is 0.
    return config ? config->screenShowDuration : 0.0f;
}

float UIScreenAnimated::HideDuration() const {
    auto* config = dataService ? dataService->TryGetMainGameConfig() : nullptr;
    return config ? config->screenHideDuration : 0.0f;
}

void UIScreenAnimated::CloseItself() {
    OnClose();
    if (screensService)
        screensService->Close(
            GetScreenID(), true, [] {}, false);
}
