/*
 * Fades the curtain's canvas group in and out on an object kept across scene loads. Show and Hide
 * share the counter _shows, which tells a fade-in it was overtaken. The flag _showed holds a
 * fade-out back until the fade-in ends.
 */
#include "Scripts/Infrastructure/LoadingCurtain.h"

#include "engine/GameObject.h"
#include "engine/Tweens/UITweens.h"
#include "engine/UI/CanvasGroup.h"

void LoadingCurtain::Awake() {
    _curtain = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!_curtain)
        _curtain = gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Object::DontDestroyOnLoad(gameObject());
}

void LoadingCurtain::Show(bool splashType, std::function<void()> callback) {
    // A hide still under way would take down the curtain this show puts up.
    StopCoroutine(_hide);
    _fadeOut.Kill();
    (void)ShowAsync(splashType, std::move(callback), ++_shows);
}

engine::Task<> LoadingCurtain::ShowAsync(bool splashType, std::function<void()> callback, int show) {
    _showed = false;
    gameObject()->SetActive(true);
    if (auto* splash = splashStyle.get())
        splash->SetActive(splashType);
    if (auto* transition = transitionStyle.get())
        transition->SetActive(!splashType);
    // The curtain may be destroyed during the fade, so this reference is checked before members
    // are used again.
    engine::Ref<LoadingCurtain> self(this);
    if (_curtain)
        co_await engine::Tweens::DOFade(_curtain, 1, FadeSeconds).WaitForCompletion();
    if (!self)
        co_return;
    // If Show made the count 1 and Hide then made it 2, the callback is dropped.
    if (callback && show == _shows)
        callback();
    // Set even for an overtaken show, since HideRoutine waits for it.
    _showed = true;
}

void LoadingCurtain::Hide() {
    ++_shows;
    if (!gameObject()->activeInHierarchy())
        return;
    _hide = StartCoroutine(HideRoutine());
}

engine::Routine LoadingCurtain::HideRoutine() {
    co_await engine::WaitUntil([this] { return _showed; });
    if (_curtain) {
        _fadeOut = engine::Tweens::DOFade(_curtain, 0, FadeSeconds);
        co_await _fadeOut.WaitForCompletion();
    }
    gameObject()->SetActive(false);
}
