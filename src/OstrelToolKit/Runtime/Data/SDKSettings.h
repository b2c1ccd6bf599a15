#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Data/SettingsSections.h"
#include "engine/Json.h"

namespace Ostrel {

// The toolkit's settings asset ("OstrelGames/SdkKeySettings"): one section per
// feature and the encrypted list of the outside SDKs' keys. Loaded on first use
// and held until released with SetInstance(nullptr).
class SDKSettings {
public:
    static constexpr const char* ResourcePath = "OstrelGames/SdkKeySettings";

    // The decrypted key list.
    struct KeyNamePair {
        std::string _keyName;
        std::string _key;
        const std::string& keyName() const { return _keyName; }
        const std::string& key() const { return _key; }
    };
    struct Keys {
        std::vector<KeyNamePair> keys;
    };

    // The held asset, loading it when none is held. A missing or unreadable asset
    // gives the defaults (logged).
    static std::shared_ptr<SDKSettings> Instance();
    // Null releases the held asset; anything else is ignored.
    static void SetInstance(std::shared_ptr<SDKSettings> value);
    // Whether an asset is held (tests).
    static bool IsLoaded();

    const AdsSettings& adsSettings() const { return _adsSettings; }
    const UserConcentSettings& userConcentSettings() const { return _userConcentSettings; }
    const RateUsSettings& rateUsSettings() const { return _rateUsSettings; }
    const RemoteConfigSettings& remoteConfigSettings() const { return _remoteConfigSettings; }
    const LoadingScreenSettings& loadingScreenSettings() const { return _loadingScreenSettings; }

    // The key of keyName from the key list, decrypted on every call; empty text when
    // the list has no such name. Throws when the list does not decrypt or parse, or
    // holds a name twice. Never logs a key.
    std::string GetKey(const std::string& keyName) const;
    // The whole list as name -> key; throws as GetKey does.
    std::map<std::string, std::string> Decrypt() const;

    // The text asset holding the key list (Base64 of the AES cipher text); empty
    // when this build has no key list.
    std::string _textKeys;
    AdsSettings _adsSettings;
    UserConcentSettings _userConcentSettings;
    RateUsSettings _rateUsSettings;
    RemoteConfigSettings _remoteConfigSettings;
    LoadingScreenSettings _loadingScreenSettings;
    bool isAmazon = true;
};

void to_json(engine::Json& j, const SDKSettings& s);
void from_json(const engine::Json& j, SDKSettings& s);
void to_json(engine::Json& j, const SDKSettings::KeyNamePair& p);
void from_json(const engine::Json& j, SDKSettings::KeyNamePair& p);

} // namespace Ostrel
