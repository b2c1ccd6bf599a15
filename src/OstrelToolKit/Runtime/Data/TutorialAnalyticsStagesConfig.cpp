/*
 * Maps a tutorial stage name to the event text that a given analytics SDK should receive, and
 * reads and writes that table as JSON. Lookup falls back to the stage name itself, so callers get
 * a usable text for stages nobody configured. Reading tolerates absent members but throws on
 * members of the wrong shape, and SdkName supplies both the log text and the names that ReadSdk
 * accepts.
 */
#include "OstrelToolKit/Runtime/Data/TutorialAnalyticsStagesConfig.h"

#include <stdexcept>

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"
#include "OstrelToolKit/Runtime/Data/SettingsHolder.h"

namespace Ostrel {
namespace {
using SDK = TutorialAnalyticsStagesConfig::SDK;

// Changing a text here also changes which names the JSON may use. A value outside the cases gives
// its decimal digits.
std::string SdkName(SDK sdk) {
    switch (sdk) {
    case SDK::D2D:
        return "D2D";
    case SDK::Firebase:
        return "Firebase";
    case SDK::GameAnalytics:
        return "GameAnalytics";
    case SDK::Quorvel:
        return "Quorvel";
    }
    return std::to_string(static_cast<std::int32_t>(sdk));
}

SDK ReadSdk(const engine::Json& j) {
    // A number is taken as it stands, without a check that it matches a member.
    if (j.is_number_integer())
        return static_cast<SDK>(j.get<std::int32_t>());
    auto name = j.get<std::string>();
    // A new SDK needs an entry here and a case in SdkName, or its name is rejected. Matching is
    // exact, so "quorvel" throws.
    for (SDK sdk : {SDK::D2D, SDK::Firebase, SDK::GameAnalytics, SDK::Quorvel})
        if (SdkName(sdk) == name)
            return sdk;
    throw std::invalid_argument("'" + name + "' is not a tutorial analytics SDK");
}
} // namespace

std::shared_ptr<TutorialAnalyticsStagesConfig> TutorialAnalyticsStagesConfig::Instance() {
    return SettingsHolder<TutorialAnalyticsStagesConfig>::Get();
}

void TutorialAnalyticsStagesConfig::SetInstance(std::shared_ptr<TutorialAnalyticsStagesConfig> value) {
    if (!value)
        SettingsHolder<TutorialAnalyticsStagesConfig>::Release();
}

std::string TutorialAnalyticsStagesConfig::GetValueByNameOfEvent(const std::string& stageName,
                                                                 SDK sdk) const {
    for (const auto& stage : _stages) {
        if (stage.StageName != stageName)
            continue;
        for (const auto& data : stage.StageData)
            if (data.SDKValue == sdk)
                return data.Value;
        // The first stage with the name decides. If two stages are called "intro" and just the
        // second has the SDK, the result is still "intro", not the second stage's value.
        break;
    }
    OstrelGamesLoger::DebugLog("No value found for stage " + stageName + " and SDK " + SdkName(sdk));
    return stageName;
}

void to_json(engine::Json& j, const TutorialAnalyticsStagesConfig& c) {
    auto stages = engine::Json::array();
    for (const auto& stage : c._stages) {
        auto data = engine::Json::array();
        // The SDK is written as its number, so a file that used names comes back with numbers
        // after a round trip.
        for (const auto& d : stage.StageData)
            data.push_back({{"Value", d.Value}, {"SDKValue", static_cast<std::int32_t>(d.SDKValue)}});
        stages.push_back({{"StageName", stage.StageName}, {"StageData", data}});
    }
    j = {{"_stages", stages}};
}

namespace {
// A list member of an object; absent is empty, anything but a list is damage.
const engine::Json& ListIn(const engine::Json& j, const char* name) {
    // Static because a reference to it is returned and must outlive the call.
    static const engine::Json none = engine::Json::array();
    if (!j.is_object())
        throw std::invalid_argument(std::string("an entry holding '") + name + "' is " + j.type_name() +
                                    ", not an object");
    auto it = j.find(name);
    if (it == j.end())
        return none;
    if (!it->is_array())
        throw std::invalid_argument(std::string("'") + name + "' is " + it->type_name() + ", not a list");
    return *it;
}
} // namespace

void from_json(const engine::Json& j, TutorialAnalyticsStagesConfig& c) {
    // Reading replaces earlier stages instead of adding to them.
    c._stages.clear();
    for (const auto& entry : ListIn(j, "_stages")) {
        TutorialAnalyticsStagesConfig::TutorialAnalyticsStage stage;
        // Runs before the name is read, so that an entry that is no object fails with ListIn's
        // message.
        const engine::Json& stageData = ListIn(entry, "StageData");
        stage.StageName = entry.value("StageName", "");
        for (const auto& d : stageData) {
            if (!d.is_object())
                throw std::invalid_argument(std::string("a stage's data is ") + d.type_name() +
                                            ", not an object");
            TutorialAnalyticsStagesConfig::TutorialAnalyticsStageData data;
            data.Value = d.value("Value", "");
            // Without this member the SDK stays at the struct's initial value.
            if (auto it = d.find("SDKValue"); it != d.end())
                data.SDKValue = ReadSdk(*it);
            stage.StageData.push_back(std::move(data));
        }
        c._stages.push_back(std::move(stage));
    }
}

} // namespace Ostrel
