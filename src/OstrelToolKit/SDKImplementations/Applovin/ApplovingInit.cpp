/*
 * Stores the consent flag in the player prefs, then yields until the shared initialized flag is
 * set; a call made after that returns at once and stores nothing.
 */
#include "OstrelToolKit/SDKImplementations/Applovin/ApplovingInit.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace Ostrel {

engine::Task<> ApplovingInit::InitializeAsync() {
    if (_isInitialized)
        co_return;
    engine::PlayerPrefs::SetInt(_consentKey, 1);
    while (!_isInitialized)
        co_await engine::Yield();
}

void ApplovingInit::DebugInitilize() {
    engine::Log::Info("[SDKes] Applovin Initilize");
}

void ApplovingInit::AfterConsentCallback() {
    engine::PlayerPrefs::SetInt(_consentKey, 1);
}

} // namespace Ostrel
