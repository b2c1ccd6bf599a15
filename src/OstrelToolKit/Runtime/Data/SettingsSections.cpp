/*
 * Converts each settings section to and from JSON and resolves the template names some sections
 * store. Reading is tolerant of omissions: an absent key leaves its field untouched, so defaults
 * survive. Writing puts out every field under the same key that reading looks for. Flag selections
 * have their own reader, since they may come as a number or as a list of names.
 */
#include "OstrelToolKit/Runtime/Data/SettingsSections.h"

#include <stdexcept>

#include "engine/Resources.h"
#include "engine/Template.h"

namespace Ostrel {
namespace {
const engine::Template* TemplateNamed(const std::string& name) {
    // An empty name means no template is set, so it gives null without asking the resource system.
    return name.empty() ? nullptr : engine::Resources::LoadTemplate(name);
}

template <class T> void Read(const engine::Json& j, const char* name, T& field) {
    // Absence is not an error here, so a key misspelt in the JSON or in a caller goes unnoticed
    // and the field keeps its old value. A key that is present but of an unfitting type makes
    // get() throw.
    if (auto it = j.find(name); it != j.end())
        field = it->get<T>();
}

// Names are compared exactly, including case: "Firebase" gives 1, while "firebase" throws.
RemoteConfigSettings::SDK FlagNamed(const std::string& name) {
    using SDK = RemoteConfigSettings::SDK;
    if (name == "Firebase")
        return SDK::Firebase;
    if (name == "GameAnalytics")
        return SDK::GameAnalytics;
    if (name == "Quorvel")
        return SDK::Quorvel;
    if (name == "DevToDev")
        return SDK::DevToDev;
    throw std::invalid_argument("'" + name + "' is not a remote-configuration SDK");
}

RemoteConfigSettings::SDK ReadFlags(const engine::Json& j) {
    // The number is taken as the complete bit mask, so 6 selects GameAnalytics (2) and Quorvel
    // (4). Bits outside the four named flags are kept, not rejected.
    if (j.is_number_integer())
        return static_cast<RemoteConfigSettings::SDK>(j.get<std::int32_t>());
    // Starts from no flags and ORs each name in: ["Firebase", "DevToDev"] gives 1 | 8 = 9. An
    // empty list gives 0, and a repeated name changes nothing.
    auto flags = static_cast<RemoteConfigSettings::SDK>(0);
    for (const auto& name : j)
        flags = flags | FlagNamed(name.get<std::string>());
    return flags;
}
} // namespace

const engine::Template* RateUsSettings::viewPrefab() const {
    // The template is looked up by name on every call and not stored, so a change to ViewPrefab
    // takes effect at the next call.
    return TemplateNamed(ViewPrefab);
}
const engine::Template* LoadingScreenSettings::loadingScreen() const {
    return TemplateNamed(_loadingScreen);
}
const engine::Template* UserConcentSettings::userConsentUIPrefab() const {
    return TemplateNamed(_userConsentUIPrefab);
}

void to_json(engine::Json& j, const AdsSettings& s) {
    // These keys must match the ones from_json reads letter for letter, including the spelling
    // "Comlete"; changing one side alone would make a saved value fall back to the default when
    // loaded.
    j = {{"automaticInterOnComleteLevel", s.automaticInterOnComleteLevel},
         {"isEnabled", s.isEnabled},
         {"useMinLevels", s.useMinLevels},
         {"minLevelToShowAd", s.minLevelToShowAd},
         {"minPlaytimeToShowAd", s.minPlaytimeToShowAd},
         {"interstitialCD_aInter", s.interstitialCD_aInter},
         {"interstitialCD_aRewarded", s.interstitialCD_aRewarded}};
}

void from_json(const engine::Json& j, AdsSettings& s) {
    Read(j, "automaticInterOnComleteLevel", s.automaticInterOnComleteLevel);
    Read(j, "isEnabled", s.isEnabled);
    Read(j, "useMinLevels", s.useMinLevels);
    Read(j, "minLevelToShowAd", s.minLevelToShowAd);
    Read(j, "minPlaytimeToShowAd", s.minPlaytimeToShowAd);
    Read(j, "interstitialCD_aInter", s.interstitialCD_aInter);
    Read(j, "interstitialCD_aRewarded", s.interstitialCD_aRewarded);
}

void to_json(engine::Json& j, const RateUsSettings& s) {
    j = {{"IsEnabled", s.IsEnabled},
         {"FirstLevelAutoShow", s.FirstLevelAutoShow},
         {"AutoShow", s.AutoShow},
         {"NLevelToShow", s.NLevelToShow},
         {"NLaunchesToShow", s.NLaunchesToShow},
         {"ViewPrefab", s.ViewPrefab}};
}

void from_json(const engine::Json& j, RateUsSettings& s) {
    Read(j, "IsEnabled", s.IsEnabled);
    Read(j, "FirstLevelAutoShow", s.FirstLevelAutoShow);
    Read(j, "AutoShow", s.AutoShow);
    Read(j, "NLevelToShow", s.NLevelToShow);
    Read(j, "NLaunchesToShow", s.NLaunchesToShow);
    Read(j, "ViewPrefab", s.ViewPrefab);
}

void to_json(engine::Json& j, const RemoteConfigSettings& s) {
    // Selections are written as numbers whichever form they were read from: ["Firebase",
    // "Quorvel"] comes back as 5, which ReadFlags accepts as the same selection.
    j = {{"SelectedSDK", static_cast<std::int32_t>(s.SelectedSDK)},
         {"SelectedABSDK", static_cast<std::int32_t>(s.SelectedABSDK)}};
}

void from_json(const engine::Json& j, RemoteConfigSettings& s) {
    // The generic Read is bypassed because these fields need ReadFlags to accept both forms. The
    // two selections are independent: one may be present without the other.
    if (auto it = j.find("SelectedSDK"); it != j.end())
        s.SelectedSDK = ReadFlags(*it);
    if (auto it = j.find("SelectedABSDK"); it != j.end())
        s.SelectedABSDK = ReadFlags(*it);
}

void to_json(engine::Json& j, const LoadingScreenSettings& s) {
    j = {{"_loadingScreen", s._loadingScreen}, {"_isLoadingScreenEnabled", s._isLoadingScreenEnabled}};
}

void from_json(const engine::Json& j, LoadingScreenSettings& s) {
    Read(j, "_loadingScreen", s._loadingScreen);
    Read(j, "_isLoadingScreenEnabled", s._isLoadingScreenEnabled);
}

void to_json(engine::Json& j, const UserConcentSettings& s) {
    j = {{"_userConsentUIPrefab", s._userConsentUIPrefab},
         {"_privacyPolicyLink", s._privacyPolicyLink},
         {"_termsOfServiceLink", s._termsOfServiceLink}};
}

void from_json(const engine::Json& j, UserConcentSettings& s) {
    // Only the template's name is stored here; a name that is not registered passes unnoticed
    // until userConsentUIPrefab() is called.
    Read(j, "_userConsentUIPrefab", s._userConsentUIPrefab);
    Read(j, "_privacyPolicyLink", s._privacyPolicyLink);
    Read(j, "_termsOfServiceLink", s._termsOfServiceLink);
}

} // namespace Ostrel
