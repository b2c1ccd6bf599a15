#pragma once

// Screen identifiers; no member has the value 11.
enum class ScreenID : int {
    Unknown = 0,
    MenuScreen = 1,
    InGameScreen = 2,
    DailyRewardsScreen = 3,
    LevelRewardScreen = 4,
    BoosterOfferScreen = 5,
    StoreScreen = 6,
    UpgradeScreen = 7,
    BattleLobbyScreen = 8,
    BattleScreen = 9,
    BattleResultScreen = 10,
    AdNotifierScreen = 12
};
