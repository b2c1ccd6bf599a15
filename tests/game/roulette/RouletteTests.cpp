/*
 * Plays the roulette frame by frame and compares what its arrow reports, what it enlarges and what
 * its buttons hand over with lists worked out by hand. The first tests check the arrow's slot
 * arithmetic as plain functions, without booting anything. The fixture tests boot the game, make a
 * roulette from a template, activate it and advance the host clock. Their timings rest on a
 * fade-in of half a second followed by a sweep that takes two seconds there and back. Index and
 * boost reports land in the fixture's vectors, so a test that runs the arrow twice clears them in
 * between.
 */
#include <cmath>

#include "Modules/Roulette/CurvedRoulette.h"
#include "Modules/Roulette/SimpleRoulette.h"
#include "Modules/Roulette/SingletonAsset.h"
#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"
#include "game/roulette/PointerOverSlice.h"
#include "game/roulette/RouletteTestSupport.h"

using OstrelRoulette::Arrow;

// The position is divided by the step size and truncated toward zero, so which slot owns a
// boundary depends on the side. With five slots, 0.99 gives 0 and 1.0 gives 1. Step 0 therefore
// spans -1 to 1, while step 2 has just 2.0 to 2.5.
TEST(ArrowStepTest, TruncatedStepsGiveEndSlotsHalfASteps) {
    const struct {
        int slots;
        float v;
        int step;
    } cases[] = {
        // Five slots: the middle one spans two steps, the ends half a step each.
        {5, -2.5f, -2},
        {5, -2.0f, -2},
        {5, -1.99f, -1},
        {5, -1.0f, -1},
        {5, -0.99f, 0},
        {5, 0.99f, 0},
        {5, 1.0f, 1},
        {5, 1.99f, 1},
        {5, 2.0f, 2},
        {5, 2.5f, 2},
        // Four slots: no step 0; the centre and just below it are -1, just above it 1.
        {4, -1.5f, -2},
        {4, -1.0f, -2},
        {4, -0.99f, -1},
        {4, 0.0f, -1},
        {4, 0.01f, 1},
        {4, 0.99f, 1},
        {4, 1.0f, 2},
        {4, 1.5f, 2},
        // One slot: always the initial step.
        {1, -0.5f, 0},
        {1, 0.5f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slots << " slots, v " << c.v);
        // A step size of 10: the position is ten times v.
        EXPECT_EQ(Arrow::StepAt(c.v * 10, 10, c.slots), c.step);
    }
}

// Reading the angle has a side effect on a plain half circle: the first call sets the offset to -2
// and returns 178. The second call must return 178 again and not 176. With an offset of 4 already
// given, nothing is narrowed and the sum is 184.
TEST(ArrowDataTest, HalfCircleWithoutOffsetIsNarrowedOnce) {
    Arrow::Data half(5, 180, 0, 2, 100);
    EXPECT_FLOAT_EQ(half.angleWithOffset(), 178);
    EXPECT_FLOAT_EQ(half.angleOffset, -2);
    EXPECT_FLOAT_EQ(half.angleWithOffset(), 178);
    Arrow::Data offset(5, 180, 4, 2, 100);
    EXPECT_FLOAT_EQ(offset.angleWithOffset(), 184);
    // The constructor for the straight form takes a width, a height and a margin, and leaves the
    // angle at 0.
    Arrow::Data straight(4, 2, 10, 500, 80, 25);
    EXPECT_FLOAT_EQ(straight.angle, 0);
    EXPECT_FLOAT_EQ(straight.rectSize.x, 500);
}

// Each end lies half the total angle from the middle, with the start end positive. For example 90
// + 10 = 100 gives 50 and -50, and the bare 180 is first narrowed to 178, giving 89 and -89.
TEST_F(RouletteTest, ArcEndsFollowTheWheelAngle) {
    auto* roulette = MakeRoulette(false)->roulette.get();
    Arrow* arrow = roulette->Arrow();
    const struct {
        float angle, offset, minAngle, maxAngle;
    } cases[] = {{180, 0, 89, -89}, {90, 10, 50, -50}, {270, 0, 135, -135}, {180, 4, 92, -92}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // One arrow is initialised again for every row, so Init must replace the ends left by the
        // row before. It also puts the arrow at its start end and moves the pointer out to the
        // radius of 260.
        arrow->Init(Arrow::Data(5, c.angle, c.offset, 2, 260));
        EXPECT_NEAR(arrow->MinAngle(), c.minAngle, 1e-4f);
        EXPECT_NEAR(arrow->MaxAngle(), c.maxAngle, 1e-4f);
        EXPECT_NEAR(ArrowAngle(roulette), c.minAngle, 1e-3f);
        EXPECT_NEAR(arrow->_arrow->localPosition().y, 260, 1e-4f);
    }
}

TEST_F(RouletteTest, SweepReportsSlotsFromTheStartEndAndEnlargesTheSliceUnderTheArrow) {
    auto* manager = MakeRoulette(false);
    auto* roulette = manager->roulette.get();
    EXPECT_EQ(manager->_label->text(), "Collect!");
    manager->Activate();
    auto* group = roulette->Arrow()->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0);

    // Detection runs during the fade, with the arrow at its start end.
    game.host().Step();
    // A slot is reported when it changes, not on every frame, so this one entry must still be
    // alone after the 0.45 seconds below.
    EXPECT_EQ(indices, (std::vector<int>{0}));
    EXPECT_FLOAT_EQ(roulette->CurrentBoost(), 2);
    game.host().AdvanceSeconds(0.45);
    EXPECT_EQ(indices.size(), 1u);
    // Just under half a second has passed here, so the fade is not over and the arrow has not
    // begun to move.
    EXPECT_FALSE(roulette->Arrow()->IsSweeping());

    // One sweep there and back takes two seconds.
    game.host().AdvanceSeconds(0.05 + 2.0);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    // The far slot and the final start slot each appear once, because turning round inside a slot
    // is no change. That makes 2 * 5 - 1 = 9 reports.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));
    EXPECT_EQ(boosts, (std::vector<float>{2, 3, 5, 3, 2, 3, 5, 3, 2}));
    // The steps in the order of their indices. The arc starts at its positive end, so step 2 is
    // index 0 and step -2 is index 4.
    EXPECT_EQ(roulette->Arrow()->AngleItems(), (std::vector<int>{2, 1, 0, -1, -2}));
    EXPECT_EQ(manager->_label->text(), "Collect! x2");

    // Half a sweep on: the arrow is over the far end.
    game.host().AdvanceSeconds(1.0);
    EXPECT_EQ(indices.back(), 4);
    for (std::size_t i = 0; i < roulette->slicesTr.size(); ++i)
        EXPECT_NEAR(roulette->slicesTr[i]->localScale().x, i == 4 ? 1.2f : 1.0f, 1e-5f) << i;
    EXPECT_TRUE(roulette->Arrow()->IsSweeping());
}

TEST_F(RouletteTest, TheArcHighlightsAndReportsTheSliceUnderItsPointerAllTheWay) {
    auto* manager = MakeRoulette(false);
    auto* roulette = manager->roulette.get();
    manager->Activate();
    // One frame lets detection highlight the first slice before the helper begins to compare the
    // highlight with the pointer's place.
    game.host().Step();
    EXPECT_EQ(SweepThereAndBack(game.host(), roulette), (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));
}

// Edges are given in units of one step. For five slots they are -2.5, -2, -1, 1, 2 and 2.5, and
// for four slots -1.5, -1, 0, 1 and 1.5. The probes stay 0.01 away from the edges because an edge
// itself belongs to just one of its two neighbours.
TEST(ArrowSlotEdgesTest, EachSpanBetweenEdgesIsOneStepAndTheyCoverTheSweep) {
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const std::vector<float> edges = Arrow::SlotEdges(n);
        ASSERT_EQ(edges.size(), static_cast<std::size_t>(n + 1));
        // An even count has no step 0, so its spans add up to one less than the number of slots: 4
        // slots cover 3 steps, 5 slots cover 5.
        const float d = static_cast<float>(n % 2 == 1 ? n : n - 1);
        EXPECT_FLOAT_EQ(edges.front(), -d / 2);
        EXPECT_FLOAT_EQ(edges.back(), d / 2);
        std::vector<int> steps;
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            // Just inside both ends of a span, and its middle, read as one step.
            const int step = Arrow::StepAt(edges[i] + 0.01f, 1, n);
            EXPECT_EQ(Arrow::StepAt((edges[i] + edges[i + 1]) / 2, 1, n), step);
            EXPECT_EQ(Arrow::StepAt(edges[i + 1] - 0.01f, 1, n), step);
            // Strictly rising steps prove that no two spans share a step, so n spans stand for n
            // different slots.
            if (!steps.empty()) {
                EXPECT_GT(step, steps.back());
            }
            steps.push_back(step);
        }
    }
}

TEST_F(RouletteTest, HalfCircleStepIsItsNarrowedAngleOverTheSlots) {
    auto* roulette = MakeRoulette(false)->roulette.get();
    roulette->Activate();
    // During the fade-in the arrow waits at its start end and detection already runs, so it
    // can be placed by hand. 178 degrees over 5 slots: boundaries at 35.6 and 71.2.
    const struct {
        float angle;
        int index;
    } cases[] = {{89, 0},     {71.3f, 0},  {71.1f, 1},  {35.7f, 1},  {35.5f, 2},
                 {-35.5f, 2}, {-35.7f, 3}, {-71.1f, 3}, {-71.3f, 4}, {-89, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        roulette->Arrow()->transform()->SetEulerAngles({0, 0, c.angle});
        // Detection runs once a frame, so a hand-set angle is not seen until the host steps.
        game.host().Step();
        ASSERT_FALSE(indices.empty());
        EXPECT_EQ(indices.back(), c.index);
    }
    // Confirms that all ten frames fell within the fade. A running sweep would have moved the
    // arrow off the angles set by hand.
    EXPECT_FALSE(roulette->Arrow()->IsSweeping());
}

// A single slot reads as the initial step everywhere, so no change ever occurs. Without a change
// there is no index, the boost stays 0 and the label gets no multiplier, although the arrow does
// sweep.
TEST_F(RouletteTest, OneSliceNeverReportsASlot) {
    auto* manager = MakeRoulette(false);
    auto* roulette = manager->roulette.get();
    // Both vectors are cut, and before Activate, so that the boosts and the slice transforms keep
    // matching by index.
    roulette->slices.resize(1);
    roulette->slicesTr.resize(1);
    manager->Activate();
    game.host().AdvanceSeconds(3);
    EXPECT_TRUE(roulette->Arrow()->IsSweeping());
    EXPECT_TRUE(indices.empty());
    EXPECT_FLOAT_EQ(roulette->CurrentBoost(), 0);
    EXPECT_EQ(manager->_label->text(), "Collect!");
}

// A second activation must start from the start end again and reuse the known order of steps. If
// the steps were added anew, the list would grow beyond five and the indices would shift.
TEST_F(RouletteTest, ReactivationKeepsTheFirstIndexOrder) {
    auto* manager = MakeRoulette(false);
    auto* roulette = manager->roulette.get();
    manager->Activate();
    // Stopped part way, over the third slot.
    ASSERT_TRUE(game.host().StepUntil([&] { return !indices.empty() && indices.back() == 2; }, 3));
    roulette->DeclineAction();
    const float stoppedAt = ArrowAngle(roulette);
    game.host().AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(ArrowAngle(roulette), stoppedAt);

    // Drops the reports 0, 1 and 2 of the interrupted run, so the comparison below covers the
    // second run alone.
    indices.clear();
    manager->Activate();
    // Half a second of fade and two of sweep, with a little extra so that the frame reaching the
    // last slot is included.
    game.host().AdvanceSeconds(0.5 + 2.0 + 0.01);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));
    EXPECT_EQ(roulette->Arrow()->AngleItems(), (std::vector<int>{2, 1, 0, -1, -2}));
}

// The result is settled inside the button press. A live advert has completed by then and pays 5,
// while a held one has not, so 1 is paid and a later completion must not add a second result.
TEST_F(RouletteTest, ResultPaysTheMultiplierOnlyForAnAdvertWatchedBeforeTheRequestReturns) {
    enum class Advert { Live, WatchedLater, Skipped, Refused };
    const struct {
        Advert advert;
        float result;
    } cases[] = {{Advert::Live, 5}, {Advert::WatchedLater, 1}, {Advert::Skipped, 1}, {Advert::Refused, 1}};
    auto* ads = Ostrel::OstrelToolKit::Instance().adManager();
    // Kept so that the real advert system can be put back after a held one has taken its place.
    const auto live = ads->RewardedSystem();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.advert));
        // Assigned in place, because each roulette is given the address of this one object.
        action = {};
        indices.clear();
        auto* manager = MakeRoulette(true);
        auto* roulette = manager->roulette.get();
        std::shared_ptr<ads_test::HeldRewardedAd> held;
        if (c.advert == Advert::WatchedLater || c.advert == Advert::Skipped)
            held = ads_test::HeldRewardedAd::Install();
        if (c.advert == Advert::Refused)
            Ostrel::AdManager::SetIsRewardedEnabled(false);

        // Waits for the middle slice, the only one with 5, so that a paid multiplier cannot be
        // confused with the fallback of 1.
        ASSERT_TRUE(game.host().StepUntil([&] { return roulette->CurrentBoost() == 5; }, 3));
        manager->_resultBtn->Press();
        EXPECT_EQ(action.results, (std::vector<float>{c.result}));
        if (held) {
            EXPECT_EQ(held->placements, (std::vector<std::string>{"ad_rewarded_OnRoulette"}));
            // The advert ends only after the result has been compared, which is what makes it too
            // late. A skipped one gets just the closed callback.
            held->Finish(c.advert == Advert::WatchedLater);
        }
        EXPECT_EQ(action.results.size(), 1u);

        // The arrow stops after its punch, wherever the advert went.
        EXPECT_TRUE(roulette->Arrow()->IsEnabled());
        game.host().AdvanceSeconds(0.35);
        EXPECT_FALSE(roulette->Arrow()->IsEnabled());
        const float stoppedAt = ArrowAngle(roulette);
        // Remembered so that the next second can show that detection has stopped along with the
        // movement.
        const std::size_t reports = indices.size();
        game.host().AdvanceSeconds(1);
        EXPECT_FLOAT_EQ(ArrowAngle(roulette), stoppedAt);
        EXPECT_EQ(indices.size(), reports);
        EXPECT_FLOAT_EQ(roulette->CurrentBoost(), 5);

        // The enabled flag and the advert system belong to the shared toolkit, not to this
        // roulette. Without putting both back, the next row would start with the settings of this
        // one.
        Ostrel::AdManager::SetIsRewardedEnabled(true);
        ads->SetImplementation(ads->InterstitialSystem(), live, ads->BannerSystem());
        engine::Object::Destroy(manager->gameObject());
        // Lets a frame pass after the destruction, before another roulette starts reporting into
        // the same vectors.
        game.host().Step();
    }
}

// Unlike the result button, declining has no punch to wait for, so the arrow is disabled directly
// after the press. The held advert is there to show by its empty list that none was requested.
TEST_F(RouletteTest, DeclineStopsAtOnceWithoutAnAdvert) {
    auto* manager = MakeRoulette(true);
    auto* roulette = manager->roulette.get();
    auto held = ads_test::HeldRewardedAd::Install();
    // Long enough for the fade and about half a second of movement, so the arrow is stopped in mid
    // sweep.
    game.host().AdvanceSeconds(1);
    manager->_declineBtn->Press();
    EXPECT_EQ(action.declines, 1);
    EXPECT_TRUE(action.results.empty());
    EXPECT_TRUE(held->placements.empty());
    EXPECT_FALSE(roulette->Arrow()->IsEnabled());
    EXPECT_FALSE(roulette->Arrow()->IsSweeping());
    const float stoppedAt = ArrowAngle(roulette);
    game.host().AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(ArrowAngle(roulette), stoppedAt);
}

// The sweep is due when the fade ends, so a stop at 0.2 seconds must also cancel that pending
// start. The wait of 1.5 seconds goes well past it, and the arrow must still stand at 178 / 2 =
// 89.
TEST_F(RouletteTest, StopDuringTheFadeInStartsNoSweepLater) {
    for (bool force : {false, true}) {
        SCOPED_TRACE(force);
        auto* roulette = MakeRoulette(false)->roulette.get();
        roulette->Activate();
        game.host().AdvanceSeconds(0.2);
        if (force)
            roulette->Arrow()->DisableForce();
        else
            roulette->Arrow()->Disable();
        game.host().AdvanceSeconds(1.5);
        EXPECT_FALSE(roulette->Arrow()->IsEnabled());
        EXPECT_FALSE(roulette->Arrow()->IsSweeping());
        EXPECT_NEAR(ArrowAngle(roulette), 89, 1e-3f);
    }
}

// The second activation arrives before the first has begun its sweep and restarts the wait, so a
// full 2.5 seconds are counted from it. Slot 0 was already reported in the first fade and is not
// repeated.
TEST_F(RouletteTest, InitDuringTheFadeInRunsOneSweep) {
    auto* roulette = MakeRoulette(false)->roulette.get();
    roulette->Activate();
    game.host().AdvanceSeconds(0.2);
    roulette->Activate();
    game.host().AdvanceSeconds(0.5 + 2.0 + 0.01);
    // Two sweeps at once would fight over the arrow and skip or repeat slots.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));
}

// The pointer's ends are half the width less the margin: 500 / 2 - 25 = 225 to either side. Here
// the sweep starts at the negative end, so index 0 is step -2, the reverse of the arc.
TEST_F(RouletteTest, StraightRoulettePointerRunsBetweenItsMargins) {
    engine::Template straight("TestStraightRoulette", [](engine::GameObject& root) {
        auto* roulette = root.AddComponent<OstrelRoulette::SimpleRoulette>();
        roulette->_rectSize = {500, 80};
        roulette->_marginBorders = 25;
        roulette->arrowDuration = 2;
        roulette->offsetYarrow = 40;
        for (float boost : {2.0f, 4.0f, 6.0f, 8.0f}) {
            auto* slice = engine::GameObject::Create("Slice", root.transform());
            roulette->slices.push_back({boost, engine::Color::white()});
            roulette->slicesTr.push_back(slice->transform());
        }
        // The canvas group goes on the arrow's own object, which is where the fade's alpha is read
        // in the arc test. The pointer is a child, and it is the child that travels.
        auto* arrowObject = engine::GameObject::CreateWith<engine::RectTransform>("Arrow", root.transform());
        arrowObject->AddComponent<engine::CanvasGroup>();
        auto* arrow = arrowObject->AddComponent<Arrow>();
        arrow->_arrow = engine::GameObject::Create("Pointer", arrowObject->transform())->transform();
        roulette->_arrow = arrow;
    });
    auto* roulette = engine::Instantiate<OstrelRoulette::SimpleRoulette>(straight);
    Watch(roulette);
    roulette->Activate();
    Arrow* arrow = roulette->Arrow();
    EXPECT_FLOAT_EQ(arrow->StartSimplePoint(), -225);
    EXPECT_FLOAT_EQ(arrow->EndSimplePoint(), 225);
    EXPECT_FLOAT_EQ(arrow->_arrow->localPosition().x, -225);
    EXPECT_FLOAT_EQ(arrow->_arrow->localPosition().y, 40);

    game.host().AdvanceSeconds(0.5 + 1.0);
    // Half a sweep after the fade, the pointer is near its far end. The tolerance allows for
    // movement in whole frames.
    EXPECT_NEAR(arrow->_arrow->localPosition().x, 225, 8);
    game.host().AdvanceSeconds(1.01);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 2, 1, 0}));
    EXPECT_EQ(boosts, (std::vector<float>{2, 4, 6, 8, 6, 4, 2}));
    EXPECT_EQ(arrow->AngleItems(), (std::vector<int>{-2, -1, 1, 2}));
}

// No action is set here, so the demo's own one answers the buttons. With the live advert the full
// multiplier is paid, and x3 is the second slice the arrow meets.
TEST_F(RouletteTest, DemoLogsWhatItsButtonsHandOver) {
    engine::LogCapture log;
    auto* manager = engine::Instantiate<OstrelRoulette::RouletteManager>(
        *engine::Engine::Instance().FindTemplate("Roulette/RouletteDemo"));
    game.host().Step();
    EXPECT_TRUE(manager->roulette->Arrow()->IsEnabled());
    ASSERT_TRUE(game.host().StepUntil([&] { return manager->roulette->CurrentBoost() == 3; }, 3));
    manager->_resultBtn->Press();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "You get x3"));
    manager->_declineBtn->Press();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OnDecline"));
}

namespace {
// Has a default other than zero, so a default-built instance can be told from a zeroed one.
struct RouletteTestAsset {
    int value = 7;
};
// Stands in the same namespace as the struct, since the JSON library finds the conversions by
// argument-dependent lookup. A key absent from the JSON keeps its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RouletteTestAsset, value)
} // namespace

// The path is the bare type name without its namespace. With no such asset to load, the defaults
// are used, and later calls must return the same object rather than build another.
TEST_F(RouletteTest, SingletonAssetWithoutAFileIsOneFreshInstance) {
    using Asset = OstrelRoulette::SingletonAsset<RouletteTestAsset>;
    EXPECT_EQ(Asset::FileAssetPath(), "RouletteTestAsset");
    auto first = Asset::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->value, 7);
    EXPECT_EQ(Asset::Instance(), first);
}
