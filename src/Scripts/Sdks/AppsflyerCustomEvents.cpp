/*
 * Reports completed-level milestones and the game version to AppsFlyer. UpdateLevel walks a table
 * of senders, and each sender goes through SendOnce, whose stored flag stops a repeat even in a
 * later run. The version event has no such flag and goes out at each call.
 */
#include "Scripts/Sdks/AppsflyerCustomEvents.h"

#include "engine/PlayerPrefs.h"
#include "sdk/Attribution/AppsFlyer.h"

namespace {
struct Milestone {
    int level;
    void (*send)();
};

// Keep the levels ascending: UpdateLevel stops at the first one not reached.
const Milestone Milestones[] = {
    {3, &AppsflyerCustomEvents::SendThreeLevelsCompletedEvents},
    {5, &AppsflyerCustomEvents::SendFiveLevelsCompletedEvents},
    {10, &AppsflyerCustomEvents::SendTenLevelsCompletedEvents},
    {15, &AppsflyerCustomEvents::SendFifteenLevelsCompletedEvents},
    {20, &AppsflyerCustomEvents::SendTwentyLevelsCompletedEvents},
    {25, &AppsflyerCustomEvents::SendTwentyFiveLevelsCompletedEvents},
    {30, &AppsflyerCustomEvents::SendThirtyLevelsCompletedEvents},
};
} // namespace

// Level 12 calls the senders for 3, 5 and 10 and stops at 15, so skipped milestones are caught up.
void AppsflyerCustomEvents::UpdateLevel(int currentLevel) {
    for (const Milestone& milestone : Milestones) {
        if (currentLevel < milestone.level)
            return;
        milestone.send();
    }
}

void AppsflyerCustomEvents::SendOnce(const char* prefsKey, const char* eventName) {
    if (engine::PlayerPrefs::GetInt(prefsKey, 0) == 1)
        return;
    // Stored before sending, so a failed send is not repeated later.
    engine::PlayerPrefs::SetInt(prefsKey, 1);
    sdk::AppsFlyer::SendEvent(eventName);
}

// The first argument names the stored flag; changing it would send the milestone again to existing
// players.
void AppsflyerCustomEvents::SendThreeLevelsCompletedEvents() {
    SendOnce(THREE_LEVELS_COMPLETED, "af_level_achieved3");
}
void AppsflyerCustomEvents::SendFiveLevelsCompletedEvents() {
    SendOnce(FIVE_LEVELS_COMPLETED, "af_level_achieved5");
}
void AppsflyerCustomEvents::SendTenLevelsCompletedEvents() {
    SendOnce(TEN_LEVELS_COMPLETED, "af_level_achieved10");
}
void AppsflyerCustomEvents::SendFifteenLevelsCompletedEvents() {
    SendOnce(FIFTEEN_LEVELS_COMPLETED, "af_level_achieved15");
}
void AppsflyerCustomEvents::SendTwentyLevelsCompletedEvents() {
    SendOnce(TWENTY_LEVELS_COMPLETED, "af_level_achieved20");
}
void AppsflyerCustomEvents::SendTwentyFiveLevelsCompletedEvents() {
    SendOnce(TWENTY_FIVE_LEVELS_COMPLETED, "af_level_achieved25");
}
void AppsflyerCustomEvents::SendThirtyLevelsCompletedEvents() {
    SendOnce(THIRTY_LEVELS_COMPLETED, "af_level_achieved30");
}

void AppsflyerCustomEvents::SendVersion(const std::string& version) {
    sdk::AppsFlyer::SendEvent("af_sub1", {{"af_game_version", version}});
}
