#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Rendering/Animator.h"

// The balloon group carrying the in-world video: shown or switched off once the toolkit
// has started, by whether in-game adverts are allowed; its animation pauses without focus.
class IngameBallonsVideo : public engine::Component {
public:
    static constexpr const char* ShowTriggerKey = "Show";
    static constexpr const char* HideTriggerKey = "Hide";

    engine::Ref<engine::Animator> videoGroupAnimator;
    // Declared for the placement's users; nothing raises it.
    engine::Event<> OnClicked;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    void OnToolkitInitialized();

private:
    bool _visibilityApplied = false;
};
