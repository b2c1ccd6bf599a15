#pragma once
#include <string>

// The game's keys in the preference store (int unless said). The toolkit keeps its own.
struct GamePrefsKeys {
    // Exists once the game has started before; its absence makes a start the first one.
    static constexpr const char* firstLaunch = "firstLaunch";
    static constexpr const char* NextNicknameIndex = "NextNicknameIndex";
    static constexpr const char* RewardedLevelIndex = "RewardedLevelIndex";
    static constexpr const char* BattleEnterIndex = "BattleEnterIndex";
    static constexpr const char* ShouldChangeItem = "ShouldChangeItem";
    static constexpr const char* BotItemIndexForBattle = "BotItemIndexForBattle";
    // Text: notification ids joined by ",".
    static constexpr const char* SendedPushes = "SendedPushes";
    static constexpr const char* playedMinutesKey = "playedMinutesKey";
    // Float.
    static constexpr const char* savedSecondsKey = "savedSecondsKey";

    // A character's material index, under the name of its Character member.
    static std::string CharacterMaterial(const std::string& characterName) { return characterName; }
    // A character's hat index.
    static std::string CharacterHat(const std::string& characterName) { return characterName + "_hat"; }
    // Set to 1 once the milestone of that many completed levels (3, 5, 10, 15, 20, 25, 30) was sent.
    static std::string LevelsCompleted(int levels) { return std::to_string(levels) + "_LEVELS_COMPLETED"; }
};
