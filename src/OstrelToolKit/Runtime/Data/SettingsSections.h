#pragma once
#include <cstdint>
#include <string>

#include "engine/Json.h"

namespace engine {
class Template;
}

namespace Ostrel {

// The sections of the toolkit's SDK settings. Templates are named by the name they
// are registered under. A manager keeps its own copy of the section it is handed.

struct AdsSettings {
    bool automaticInterOnComleteLevel = false;
    // Authored, read by nothing.
    bool isEnabled = true;
    bool useMinLevels = true;
    int minLevelToShowAd = 2;
    int minPlaytimeToShowAd = 120;
    int interstitialCD_aInter = 30;
    int interstitialCD_aRewarded = 30;
};

struct RateUsSettings {
    bool IsEnabled = true;
    bool FirstLevelAutoShow = true;
    bool AutoShow = true;
    std::int32_t NLevelToShow = 7;
    std::int32_t NLaunchesToShow = 3;
    std::string ViewPrefab; // the rate-us dialog's template
    // The dialog's template; null when none is set or registered.
    const engine::Template* viewPrefab() const;
};

struct RemoteConfigSettings {
    // Flags; a selection may hold several.
    enum class SDK : std::int32_t { Firebase = 1, GameAnalytics = 2, Quorvel = 4, DevToDev = 8 };

    SDK SelectedSDK = static_cast<SDK>(0);
    SDK SelectedABSDK = static_cast<SDK>(0);

    static bool HasFlag(SDK selection, SDK flag) {
        return (static_cast<std::int32_t>(selection) & static_cast<std::int32_t>(flag)) != 0;
    }
};

inline RemoteConfigSettings::SDK operator|(RemoteConfigSettings::SDK a, RemoteConfigSettings::SDK b) {
    return static_cast<RemoteConfigSettings::SDK>(static_cast<std::int32_t>(a) |
                                                  static_cast<std::int32_t>(b));
}

class LoadingScreenSettings {
public:
    // Null when no template is set or it is not registered.
    const engine::Template* loadingScreen() const;
    bool isLoadingScreenEnabled() const { return _isLoadingScreenEnabled; }

    std::string _loadingScreen;
    bool _isLoadingScreenEnabled = true;
};

class UserConcentSettings {
public:
    const engine::Template* userConsentUIPrefab() const;
    const std::string& privacyPolicyLink() const { return _privacyPolicyLink; }
    const std::string& termsOfServiceLink() const { return _termsOfServiceLink; }

    std::string _userConsentUIPrefab;
    std::string _privacyPolicyLink;
    std::string _termsOfServiceLink;
};

// JSON: the field names above. A selection of SDK flags is written as a number or
// as a list of flag names (["GameAnalytics"]).
void to_json(engine::Json& j, const AdsSettings& s);
void from_json(const engine::Json& j, AdsSettings& s);
void to_json(engine::Json& j, const RateUsSettings& s);
void from_json(const engine::Json& j, RateUsSettings& s);
void to_json(engine::Json& j, const RemoteConfigSettings& s);
void from_json(const engine::Json& j, RemoteConfigSettings& s);
void to_json(engine::Json& j, const LoadingScreenSettings& s);
void from_json(const engine::Json& j, LoadingScreenSettings& s);
void to_json(engine::Json& j, const UserConcentSettings& s);
void from_json(const engine::Json& j, UserConcentSettings& s);

} // namespace Ostrel
