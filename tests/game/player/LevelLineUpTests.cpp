/*
 * Loads the level scene once per phase and checks that the bots under its enemies holder all
 * belong to that phase.
 */
#include "Scripts/Infrastructure/SceneName.h"
#include "engine/FindObjects.h"
#include "game/player/PlayerTestSupport.h"

using LevelLineUpTest = PlayerFixture;

TEST_F(LevelLineUpTest, EachPhaseShowsItsOwnBots) {
    GameContent::Register();
    for (bool review : {true, false}) {
        // Set before the load, so the scene is built for this phase.
        data->MainGameConfig().isReviewPhase = review;
        host.engine().LoadSceneNow(SceneName::levelSceneName);
        host.Step();
        auto* enemies = engine::GameObject::Find("EnemiesHolder");
        ASSERT_NE(enemies, nullptr);
        int bots = 0;
        for (auto* values : enemies->GetComponentsInChildren<PlayerAIValues>()) {
            EXPECT_EQ(values->isReviewPhaseBot, review);
            EXPECT_TRUE(values->GetComponent<PlayerController>()->isBot);
            ++bots;
        }
        // Without this count, an empty holder would pass the loop above unchecked.
        EXPECT_GT(bots, 1) << review;
    }
}
