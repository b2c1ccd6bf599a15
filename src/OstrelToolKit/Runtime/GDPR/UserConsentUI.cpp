/*
 * Runs the consent panel from set-up until it is removed. SetUp stores the link and the callback
 * and wires both buttons to this object. Continue then runs the callback and destroys the panel's
 * game object, while the policy button checks the stored link and opens it without closing
 * anything. The handlers point at this component, so OnDestroy takes them off again.
 */
#include "OstrelToolKit/Runtime/GDPR/UserConsentUI.h"

#include "OstrelToolKit/Runtime/Helpers/Extensions.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UI/Button.h"

namespace Ostrel {

void UserConsentUI::Awake() {
    // The panel has to outlast a scene change, since only the continue button closes it here.
    engine::Object::DontDestroyOnLoad(gameObject());
}

void UserConsentUI::OnDestroy() {
    RemoveHandlers();
}

void UserConsentUI::SetUp(std::string link, std::function<void()> callback) {
    _link = std::move(link);
    _callback = std::move(callback);
    // A second set-up must not make one press count twice.
    RemoveHandlers();
    // A button that is not assigned is skipped, and the other one still gets its handler.
    if (auto* button = _continue.get())
        button->onClick.AddListener<&UserConsentUI::OnContinuePressed>(this);
    if (auto* button = _privacyPolicy.get())
        button->onClick.AddListener<&UserConsentUI::OnPrivacyPolicyPressed>(this);
}

void UserConsentUI::OnContinuePressed() {
    if (!IsAlive())
        return;
    // The callback runs while the panel still exists; an empty one is skipped and the panel closes
    // all the same.
    if (_callback)
        _callback();
    engine::Object::Destroy(gameObject());
}

void UserConsentUI::OnPrivacyPolicyPressed() {
    if (_link.empty()) {
        engine::Log::Warning("[UserConsentUI] There is no privacy policy link");
        return;
    }
    // The link comes from outside the panel: only a web page is opened, never a
    // file, an intent or a script.
    if (!IsWebLink(_link)) {
        engine::Log::Warning("[UserConsentUI] The privacy policy link is not a web link; not opened");
        return;
    }
    engine::Application::OpenURL(_link);
}

bool UserConsentUI::IsWebLink(const std::string& link) {
    const auto colon = link.find("://");
    if (colon == std::string::npos || colon + 3 == link.size())
        return false;
    const std::string scheme = Extensions::ToLower(link.substr(0, colon));
    return scheme == "http" || scheme == "https";
}

void UserConsentUI::RemoveHandlers() {
    if (auto* button = _continue.get())
        button->onClick.RemoveListener<&UserConsentUI::OnContinuePressed>(this);
    if (auto* button = _privacyPolicy.get())
        button->onClick.RemoveListener<&UserConsentUI::OnPrivacyPolicyPressed>(this);
}

} // namespace Ostrel
