#include "Scripts/Infrastructure/LoadingCurtain.h"

#include "engine/GameObject.h"
#include "engine/Tweens/Tweens.h"
#include "engine/UI/CanvasGroup.h"

namespace {
engine::Tween Fade(engine::CanvasGroup* group, float alpha) {
    return engine::Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); },
                              alpha, LoadingCurtain::FadeSeconds)
        .SetTarget(group);
}
} // namespace

void LoadingCurtain::Awake() {
    _curtain = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!_curtain)
        _curtain = gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Object::DontDestroyOnLoad(gameObject());
}

void LoadingCurtain::Show(bool splashType, std::function<void()> callback) {
    (void)ShowAsync(splashType, std::move(callback));
}

engine::Task<> LoadingCurtain::ShowAsync(bool splashType, std::function<void()> callback) {
    _showed = false;
    gameObject()->SetActive(true);
    if (auto* splash = splashStyle.get())
        splash->SetActive(splashType);
    if (auto* transition = transitionStyle.get())
        transition->SetActive(!splashType);
    engine::Ref<LoadingCurtain> self(this);
    if (_curtain)
        co_await Fade(_curtain, 1).WaitForCompletion();
    if (!self)
        co_return;
    if (callback)
        callback();
    _showed = true;
}

void LoadingCurtain::Hide() {
    if (!gameObject()->activeInHierarchy())
        return;
    StartCoroutine(HideRoutine());
}

engine::Routine LoadingCurtain::HideRoutine() {
    co_await engine::WaitUntil([this] { return _showed; });
    if (_curtain)
        co_await Fade(_curtain, 0).WaitForCompletion();
    gameObject()->SetActive(false);
}
