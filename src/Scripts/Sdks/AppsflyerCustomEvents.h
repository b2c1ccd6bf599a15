#pragma once
#include <string>

// One-time attribution milestones for completed levels, and the game version event.
class AppsflyerCustomEvents {
public:
    static constexpr const char* THREE_LEVELS_COMPLETED = "3_LEVELS_COMPLETED";
    static constexpr const char* FIVE_LEVELS_COMPLETED = "5_LEVELS_COMPLETED";
    static constexpr const char* TEN_LEVELS_COMPLETED = "10_LEVELS_COMPLETED";
    static constexpr const char* FIFTEEN_LEVELS_COMPLETED = "15_LEVELS_COMPLETED";
    static constexpr const char* TWENTY_LEVELS_COMPLETED = "20_LEVELS_COMPLETED";
    static constexpr const char* TWENTY_FIVE_LEVELS_COMPLETED = "25_LEVELS_COMPLETED";
    static constexpr const char* THIRTY_LEVELS_COMPLETED = "30_LEVELS_COMPLETED";

    // Sends every milestone up to currentLevel that was not sent before, lowest first.
    static void UpdateLevel(int currentLevel);

    static void SendThreeLevelsCompletedEvents();
    static void SendFiveLevelsCompletedEvents();
    static void SendTenLevelsCompletedEvents();
    static void SendFifteenLevelsCompletedEvents();
    static void SendTwentyLevelsCompletedEvents();
    static void SendTwentyFiveLevelsCompletedEvents();
    static void SendThirtyLevelsCompletedEvents();

    static void SendVersion(const std::string& version);

private:
    static void SendOnce(const char* prefsKey, const char* eventName);
};
