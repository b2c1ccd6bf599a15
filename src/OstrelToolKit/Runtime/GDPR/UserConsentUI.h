#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
}

namespace Ostrel {

// The consent panel: continue closes it (after the game's callback), the privacy
// button opens the policy link and leaves the panel open.
class UserConsentUI : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    void SetUp(std::string link, std::function<void()> callback);
    void OnContinuePressed();
    void OnPrivacyPolicyPressed();
    // True for an http or https link with something after the scheme.
    static bool IsWebLink(const std::string& link);

    const std::string& link() const { return _link; }

    // Authored on the template.
    engine::Ref<engine::Button> _continue;
    engine::Ref<engine::Button> _privacyPolicy;

private:
    void RemoveHandlers();

    std::string _link;
    std::function<void()> _callback;
};

} // namespace Ostrel
