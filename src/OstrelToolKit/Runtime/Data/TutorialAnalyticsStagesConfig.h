#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Ostrel {

// Per tutorial stage, the value each analytics SDK gets ("OstrelGames/TutorialAnalyticsStagesConfig").
class TutorialAnalyticsStagesConfig {
public:
    static constexpr const char* ResourcePath = "OstrelGames/TutorialAnalyticsStagesConfig";

    enum class SDK : std::int32_t { D2D = 0, Firebase = 1, GameAnalytics = 2, Quorvel = 3 };

    struct TutorialAnalyticsStageData {
        std::string Value;
        SDK SDKValue = SDK::D2D;
    };
    struct TutorialAnalyticsStage {
        std::string StageName;
        std::vector<TutorialAnalyticsStageData> StageData;
    };

    static std::shared_ptr<TutorialAnalyticsStagesConfig> Instance();
    static void SetInstance(std::shared_ptr<TutorialAnalyticsStagesConfig> value);

    // The value for sdk in the first stage named stageName; stageName itself when there is none.
    std::string GetValueByNameOfEvent(const std::string& stageName, SDK sdk) const;

    std::vector<TutorialAnalyticsStage> _stages;
};

void to_json(engine::Json& j, const TutorialAnalyticsStagesConfig& c);
void from_json(const engine::Json& j, TutorialAnalyticsStagesConfig& c);

} // namespace Ostrel
