#include <gtest/gtest.h>

#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/Player/PlayerSportObject.h"
#include "game/battle/BattleTestSupport.h"

// A purchase while the battle runs (a tester's skip) reaches the battle character; the level's
// characters went with their scene and hear nothing of it.
TEST_F(BattleTest, TheBattleCharacterTakesAnObjectBoughtDuringTheBattle) {
    const auto& objects = StaticData().MainGameConfig().playersConfig.playerItemConfigs;
    ASSERT_GT(objects.size(), 3u);
    EnterLobby();
    auto* items = Manager()->LocalPlayer()->Modules().Single<PlayerItems>();
    ASSERT_EQ(*items->ActiveSportObjectConfig(), objects[2]);

    ASSERT_TRUE(SportObjects().BuyNewSportObject(true, objects[3]));
    game.host().Step();
    EXPECT_EQ(*items->ActiveSportObjectConfig(), objects[3]);
    ASSERT_EQ(items->CurrentItems().size(), 1u);
    EXPECT_EQ(items->CurrentItems()[0]->gameObject()->name(), objects[3].playerSportObjectPrefab);
}
