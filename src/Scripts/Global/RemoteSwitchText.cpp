#include "Scripts/Global/RemoteSwitchText.h"

#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigManager.h"
#include "engine/Engine.h"

std::string GetRemoteSwitchText(const std::string& key, const std::string& defaultText) {
    if (!engine::Engine::Exists())
        return defaultText;
    // Null until the toolkit's start has begun: the local default holds until then.
    auto* remote = Ostrel::OstrelToolKit::Instance().remoteConfigManager();
    return remote ? remote->TryGetValue<std::string>(key, defaultText) : defaultText;
}
