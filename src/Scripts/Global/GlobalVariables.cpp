/*
 * Answers the game's feature switches and holds a few values that last for one run. Each switch
 * passes a local default as text to GetRemoteSwitchText and interprets the text that comes back.
 * The defaults come from the loaded configuration, except for in-game adverts, whose default is
 * the flag kept in the run's state. That state belongs to the engine while one exists.
 */
#include "Scripts/Global/GlobalVariables.h"

#include <string>

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Global/RemoteSwitchText.h"
#include "Scripts/Global/SwitchText.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/Engine.h"
#include "engine/Math.h"

namespace {
struct GlobalState {
    float massModifier = 1;
    bool canShowIngameAds = true;
    int currentLevelVariant = 0;
};

GlobalState& State() {
    // Checked at each call, so the values follow the current engine; the static below serves calls
    // made while there is none.
    if (engine::Engine::Exists())
        return engine::Engine::Instance().System<GlobalState>();
    static GlobalState outsideAnyRun;
    return outsideAnyRun;
}

// The local defaults; a fresh configuration while none is loaded.
const MainGameConfig& Config() {
    // Static because the function returns a reference, which must outlive the call.
    static const MainGameConfig defaults;
    auto* staticData = AllServices::Container().Single<StaticDataService>();
    const MainGameConfig* loaded = staticData ? staticData->TryGetMainGameConfig() : nullptr;
    return loaded ? *loaded : defaults;
}
} // namespace

float& GlobalVariables::massModifier() {
    return State().massModifier;
}
int& GlobalVariables::currentLevelVariant() {
    return State().currentLevelVariant;
}
bool& GlobalVariables::_canShowIngameAds() {
    return State().canShowIngameAds;
}

bool GlobalVariables::IsReviewPhase() {
    // Config() is consulted at each call, so a configuration loaded later changes the default that
    // is sent.
    return SwitchText::ContainsOne(
        GetRemoteSwitchText("is_review_phase", SwitchText::FromBool(Config().isReviewPhase)));
}

int GlobalVariables::StrategyForCharacterOpenAndAdShowing() {
    const int local = Config().CharacterOpenAndAdBannerStrategy;
    // Text that can't be read as an integer gives the local strategy.
    return SwitchText::TryParseInt(GetRemoteSwitchText("ad_and_shop", std::to_string(local))).value_or(local);
}

float GlobalVariables::AdNotifierDuration() {
    const float local = Config().adNotifierCd;
    // Halves go to the even neighbour: 2.5 asks with "2", 3.5 with "4".
    const std::string defaultText = std::to_string(engine::Mathf::RoundToInt(local));
    auto parsed = SwitchText::TryParseInt(GetRemoteSwitchText("ad_notifier_cd", defaultText));
    // With 2.5 configured, a returned "2" gives 2 seconds, while unreadable text gives the
    // unrounded 2.5.
    return parsed ? static_cast<float>(*parsed) : local;
}

bool GlobalVariables::CanShowIngameAds() {
    // A reference, so the assignment below changes the run's state and the result becomes the
    // default of the next call.
    bool& flag = _canShowIngameAds();
    if (auto parsed =
            SwitchText::TryParseInt(GetRemoteSwitchText("ab_ingame_ads", SwitchText::FromBool(flag))))
        flag = *parsed == 1;
    return flag;
}

bool GlobalVariables::IsAdNotifierEnabled() {
    return SwitchText::IsOnUnlessOtherInteger(
        GetRemoteSwitchText("is_ad_notifier", SwitchText::FromBool(Config().isAdNotifierEnabled)));
}

bool GlobalVariables::IsCharacterOpenStrategyForTickets() {
    return SwitchText::IsOnUnlessOtherInteger(
        GetRemoteSwitchText("ticket_feature", SwitchText::FromBool(Config().TicketFeatureEnabled)));
}
