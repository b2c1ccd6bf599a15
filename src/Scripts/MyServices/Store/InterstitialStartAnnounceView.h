#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// A panel that announces an interstitial: a phrase with a value in it and a progress fill.
class InterstitialStartAnnounceView : public engine::Component {
public:
    engine::Ref<engine::Text> GeneralText;
    std::string PhraseToChange = "{Value}";
    engine::Ref<engine::Image> ProgressImage;

    void Show();
    void Hide();
    // Replaces the shown value by `value`, which a later call replaces in turn.
    void ChangePhraseOn(const std::string& value);
    void ChangeProgressViewOn(float progress);
};
