/*
 * Drives the booster plank's offer in the running level through its advert: take the plank, let
 * the rewarded advert end watched or skipped, then check whether the effect runs and whether the
 * plank still shows. Using() asks the planks module and Shown() looks at the item's object, so
 * state and display are checked apart. The effect is also measured as the mass a height of 10 is
 * worth to the player. Where the moment the advert ends matters, a held advert stays open until
 * Finish is called.
 */
#include "Scripts/BoosterPlank/BoosterPlankController.h"
#include "Scripts/BoosterPlank/BoosterPlankItem.h"
#include "Scripts/Data/Enums/TutorialType.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/Player/Canvas/PlayerCanvas.h"
#include "Scripts/Player/Modules/PlayerBoosterPlanks.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input/TestPointer.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "game/level/LevelTestSupport.h"
#include "game/roulette/HeldRewardedAd.h"

// The plank's advert in the running game.
class PlankAdvertTest : public LevelTest {
protected:
    // No plank is offered before the Battle tutorial is completed, so it is marked done here. The
    // assert leaves SetUp on a null player before the lookups below dereference it.
    void SetUp() override {
        LevelTest::SetUp();
        Data().tutorialsData.completedTutorials.push_back(TutorialType::Battle);
        player = Level()->LocalPlayer();
        ASSERT_NE(player, nullptr);
        planks = player->Modules().Single<PlayerBoosterPlanks>();
        item = player->PlayerReferences()->playerCanvas->boosterPlank.get();
    }
    bool Using() const { return planks->IsUsingBooster(); }
    bool Shown() const { return item->gameObject()->activeSelf(); }

    // Borrowed pointers into the level's player, valid only as long as that player lives.
    PlayerController* player = nullptr;
    PlayerBoosterPlanks* planks = nullptr;
    BoosterPlankItem* item = nullptr;
};

TEST_F(PlankAdvertTest, WatchedAdvertStartsTheEffectAndHidesThePlank) {
    planks->ShowBooster(BoosterPlankType::MassEarn);
    game.host().Step();
    ASSERT_TRUE(Shown());
    // With no held advert installed the press counts as watched at once, so the effect is checked
    // without a step in between.
    item->boosterButton->Press();
    EXPECT_TRUE(Using());
    EXPECT_FALSE(Shown());
    // Passing the player applies the running booster; the call without one gives the plain value
    // to compare with.
    EXPECT_FLOAT_EQ(ConvertHelper::HeightToMass(10, player), 3 * ConvertHelper::HeightToMass(10));
}

TEST_F(PlankAdvertTest, SkippedAdvertLeavesThePlankOnOfferAndALateOneChangesNothing) {
    auto held = ads_test::HeldRewardedAd::Install();
    planks->ShowBooster(BoosterPlankType::MassEarn);
    game.host().Step();
    item->boosterButton->Press();
    EXPECT_EQ(held->placements, (std::vector<std::string>{"ad_rewarded_booster_overhead_plank_offer"}));
    // A skipped advert does not use up the offer, so the same button can be pressed again below.
    held->Finish(false);
    EXPECT_FALSE(Using());
    EXPECT_TRUE(Shown());

    // Watched only after the plank ran out.
    item->boosterButton->Press();
    // The pop-up time runs on while the advert is open; the extra 0.1 s carries it past the end.
    game.host().AdvanceSeconds(planks->CurrentBoosterPlankController()->Config().popUpDuration + 0.1);
    ASSERT_EQ(planks->CurrentBoosterPlankController(), nullptr);
    held->Finish(true);
    EXPECT_FALSE(Using());
    EXPECT_FALSE(Shown());

    // Nor does one watched for an earlier plank while a new one is on offer.
    planks->ShowBooster(BoosterPlankType::LiftSpeed);
    // This advert belongs to the LiftSpeed plank, which is hidden and replaced before the advert
    // ends. Its result must not start the MassEarn plank now on offer, so the mass stays at the
    // plain value.
    item->boosterButton->Press();
    planks->HideBooster();
    planks->ShowBooster(BoosterPlankType::MassEarn);
    held->Finish(true);
    EXPECT_FALSE(Using());
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(ConvertHelper::HeightToMass(10, player), ConvertHelper::HeightToMass(10));
}

TEST_F(PlankAdvertTest, OfflineTheOfferIsCoveredAndATapOnItWatchesAndGrantsNothing) {
    auto held = ads_test::HeldRewardedAd::Install();
    auto setOnline = [](bool online) {
        engine::Application::SetInternetReachability(
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable);
    };
    setOnline(false);
    ASSERT_TRUE(game.host().StepUntil([&] { return Shown(); }, 60)); // the first plank, offered offline
    engine::Button* offer = item->boosterButton.get();
    engine::Transform* cover = offer->transform()->Find("NoInternetLocker");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->gameObject()->activeInHierarchy());
    // The spot is worked out again for each tap, so it follows the button if that has moved on
    // screen.
    auto spot = [&] {
        return dynamic_cast<engine::RectTransform*>(offer->transform())->GetScreenRect().center();
    };
    engine::TestPointer finger(game.host());
    finger.Tap(spot());
    EXPECT_TRUE(held->placements.empty());
    // The tap opened no advert, so finishing the held one has nothing to reward.
    held->Finish(true);
    EXPECT_FALSE(Using());
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(ConvertHelper::HeightToMass(10, player), ConvertHelper::HeightToMass(10));

    // Back online the cover goes within the tracker's next poll and the same tap takes the plank.
    setOnline(true);
    game.host().AdvanceSeconds(1.1);
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    finger.Tap(spot());
    EXPECT_EQ(held->placements, (std::vector<std::string>{"ad_rewarded_booster_overhead_plank_offer"}));
    held->Finish(true);
    EXPECT_TRUE(Using());
}
