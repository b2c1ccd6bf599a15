/*
 * Drives the rate-us dialog and its manager on a simulated engine, checking what the player sees,
 * what gets submitted and when the prompt opens by itself. One group of cases works on an open
 * dialog: it presses stars and buttons, advances the host's clock and looks at the state between
 * motions. The other starts the toolkit on edited settings and counts dialogs over launches or
 * finished levels. Both use one hand-built template, which is registered before the toolkit is
 * initialised because a prompt may open during that start. Event recorders are created before the
 * press or call they watch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsManager.h"
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsScaleAnimation.h"
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsView.h"
#include "OstrelToolKit/Runtime/Core/RateUs/StarView.h"
#include "ToolkitTestSupport.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/TestHost.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "sdk/Review/ReviewManager.h"

using namespace Ostrel;
using toolkit_test::BusRecorder;

namespace {
// A dialog of the same make as the game's: five stars, an OK and a close
// button that act after their press motion, a body that pops.
void BuildDialog(engine::GameObject& root) {
    auto* view = root.AddComponent<RateUsView>();
    auto* holder = engine::GameObject::CreateWith<engine::RectTransform>("ViewHolder", root.transform());
    view->_viewHolder = holder->transform();
    for (int i = 0; i < 5; ++i) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Star", holder->transform());
        auto* star = go->AddComponent<StarView>();
        // Only the reference is set and no click listener is added, so the reaction to a star
        // press comes from the dialog's own code, unlike the two buttons below.
        star->_button = go->AddComponent<engine::Button>();
        auto* filled = engine::GameObject::CreateWith<engine::RectTransform>("Filled", go->transform());
        star->_filledStar = filled->AddComponent<engine::Image>();
        star->_emptySettings.Scale = engine::Vector3::zero();
        // The push order is the star order: presses and the expected fill patterns both index this
        // vector.
        view->_starViews.push_back(star);
    }
    // Puts the button and its scale animation on one object and lets the click start the
    // animation. The view is given only the animation, so the tests find the button again through
    // GetComponent on the same object.
    auto pressAnimated = [&](const char* name) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, holder->transform());
        auto* button = go->AddComponent<engine::Button>();
        auto* animation = go->AddComponent<RateUsScaleAnimation>();
        button->onClick.AddListener<&RateUsScaleAnimation::Play>(animation);
        return animation;
    };
    view->_okButtonAnimation = pressAnimated("OkButton");
    view->_closeButtonAnimation = pressAnimated("CloseButton");
}

// Holds a host with the toolkit initialised on it, plus two records: closedCalls counts the closed
// callback, and submitted collects star counts. Only dialogs opened through OpenRecording fill
// submitted; with Open the manager deals with the count itself.
class RateUsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.engine().RegisterTemplate(
            engine::Template::WithRoot<engine::RectTransform>("RateUsView", BuildDialog));
        kit.Initilize();
        // Initialisation may need several engine steps, so the host is stepped for at most 5
        // seconds. A fatal failure here also skips the test body, which would be meaningless
        // without a ready toolkit.
        ASSERT_TRUE(host.StepUntil([&] { return kit.wasInitialized(); }, 5.0));
    }

    // Goes the whole way through the manager and then looks the view up among the live objects.
    // Null means that the manager opened nothing.
    RateUsView* Open() {
        kit.RateUsManager()->ShowRateUs([this] { ++closedCalls; });
        auto views = engine::FindObjectsOfType<RateUsView>();
        return views.empty() ? nullptr : views.back();
    }

    // As the manager opens it, with the count recorded on its way to the manager.
    RateUsView* OpenRecording() {
        // The template is dereferenced directly, which relies on SetUp having registered it under
        // this exact name.
        auto* view = engine::Instantiate<RateUsView>(*host.engine().FindTemplate("RateUsView"));
        view->Show(
            [this](std::int32_t count) {
                submitted.push_back(count);
                // Passing the count on keeps the manager's part real: a 5 would still raise the
                // review request, so a case can show that lower counts do not.
                kit.RateUsManager()->ProcessRateUsSubmit(count);
            },
            [this] { ++closedCalls; });
        return view;
    }

    // The index counts from zero, so index 4 is the fifth star and is submitted as 5.
    static void PressStar(RateUsView* view, int index) {
        view->_starViews[static_cast<std::size_t>(index)]->_button->Press();
    }
    static engine::Button* OkButton(RateUsView* view) {
        return view->_okButtonAnimation->GetComponent<engine::Button>();
    }
    static void PressClose(RateUsView* view) {
        view->_closeButtonAnimation->GetComponent<engine::Button>()->Press();
    }
    // Collects the state of all stars in order, so one comparison covers both those that must be
    // filled and those that must not.
    static std::vector<bool> Filled(RateUsView* view) {
        std::vector<bool> out;
        for (const auto& star : view->_starViews)
            out.push_back(star->IsFilled());
        return out;
    }
    // Two seconds outlast a full five-star fill, and also a press motion followed by the pop-out.
    // If those animations get longer, this has to grow with them.
    void Settle() { host.AdvanceSeconds(2.0); }

    engine::TestHost host;
    // Declared after host, so the host is already constructed when the instance is fetched for the
    // case.
    OstrelToolKit& kit = OstrelToolKit::Instance();
    int closedCalls = 0;
    std::vector<std::int32_t> submitted;
};

// Expected fill patterns. CurrentStarIndex is one less than the number of filled stars: UpTo2 goes
// with 1, UpTo4 with 3 and All with 4.
const std::vector<bool> None{false, false, false, false, false};
const std::vector<bool> UpTo2{true, true, false, false, false};
const std::vector<bool> UpTo4{true, true, true, true, false};
const std::vector<bool> All{true, true, true, true, true};
} // namespace

// The body starts at scale 0, is still there at 0.15 s and has reached full size by 0.65 s (0.15 +
// 0.5).
TEST_F(RateUsDialogTest, PopsInHiddenFromStarsWithOkLockedUntilAStarIsPicked) {
    RateUsView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->_viewHolder->localScale().x, 0);
    EXPECT_EQ(Filled(view), None);
    EXPECT_FALSE(OkButton(view)->interactable());

    host.AdvanceSeconds(0.15);
    EXPECT_EQ(view->_viewHolder->localScale().x, 0); // still in its delay
    host.AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(view->_viewHolder->localScale().x, 1);

    // The press of a locked OK does nothing at all.
    OkButton(view)->Press();
    Settle();
    EXPECT_NE(engine::FindObjectOfType<RateUsView>(), nullptr);
    EXPECT_EQ(closedCalls, 0);
}

// Follows one rating to its end and pins the order: press motion, review request, pop-out, closed
// callback. At 0.3 s after the press the request is out while closedCalls is still 0, so it does
// not wait for the dialog to disappear.
TEST_F(RateUsDialogTest, FiveStarsOpenTheStoreReviewAndCloseTheDialog) {
    RateUsView* view = Open();
    Settle();
    BusRecorder bus({"RequestNativeShow"});
    PressStar(view, 4);
    EXPECT_TRUE(OkButton(view)->interactable());
    Settle();
    EXPECT_EQ(Filled(view), All);
    EXPECT_EQ(view->CurrentStarIndex(), 4);

    OkButton(view)->Press();
    EXPECT_TRUE(bus.raised.empty()); // the press motion plays first
    host.AdvanceSeconds(0.3);
    EXPECT_EQ(bus.raised, std::vector<std::string>{"RequestNativeShow"});
    EXPECT_EQ(closedCalls, 0); // still popping out
    // Raising the event and showing the review are separate steps, so the review is awaited with a
    // limit instead of being expected at once.
    ASSERT_TRUE(host.StepUntil([] { return sdk::ReviewManager::ShownCount() == 1; }, 2.0));
    Settle();
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(engine::FindObjectOfType<RateUsView>(), nullptr);
}

TEST_F(RateUsDialogTest, FewerStarsReportTheirCountAndCloseWithoutAReview) {
    // The two ends of the range below five stars: index 0 must be submitted as 1 and index 3 as 4.
    for (int star : {0, 3}) {
        SCOPED_TRACE(star);
        // Both rounds share one fixture. Without the reset the second would find closedCalls at 2
        // and submitted holding {1, 4}.
        closedCalls = 0;
        submitted.clear();
        BusRecorder bus({"RequestNativeShow"});
        RateUsView* view = OpenRecording();
        Settle();
        PressStar(view, star);
        Settle();
        OkButton(view)->Press();
        Settle();
        EXPECT_EQ(submitted, std::vector<std::int32_t>{star + 1});
        EXPECT_TRUE(bus.raised.empty());
        EXPECT_EQ(closedCalls, 1);
        EXPECT_EQ(engine::FindObjectOfType<RateUsView>(), nullptr);
    }
    // A review that appears late would slip past the checks in the loop, so one more second passes
    // before the count is read.
    host.AdvanceSeconds(1);
    EXPECT_EQ(sdk::ReviewManager::ShownCount(), 0);
}

// Stars fill from the first upwards and empty from the last downwards, and the picked star itself
// stays filled. The samples fall inside the chain: one star is filled 0.1 s after the press, two
// at 0.35 s (0.1 + 0.25).
TEST_F(RateUsDialogTest, StarsFillOneAtATimeAndEmptyBackDownToAnEarlierPick) {
    RateUsView* view = Open();
    Settle();
    PressStar(view, 3);
    EXPECT_FALSE(view->FillFinished());
    // Each star starts when the one before has finished.
    host.AdvanceSeconds(0.1);
    EXPECT_EQ(Filled(view), (std::vector<bool>{true, false, false, false, false}));
    host.AdvanceSeconds(0.25);
    EXPECT_EQ(Filled(view), (std::vector<bool>{true, true, false, false, false}));
    Settle();
    EXPECT_EQ(Filled(view), UpTo4);
    EXPECT_TRUE(view->FillFinished());
    EXPECT_EQ(view->CurrentStarIndex(), 3);

    // Going from four filled stars to index 1 means emptying two. At 0.3 s the fourth is already
    // empty and the third is still filled.
    PressStar(view, 1);
    host.AdvanceSeconds(0.3);
    EXPECT_EQ(Filled(view), (std::vector<bool>{true, true, true, false, false}));
    Settle();
    EXPECT_EQ(Filled(view), UpTo2);
    EXPECT_EQ(view->CurrentStarIndex(), 1);
}

// A chain from an empty dialog has only its first star filled after 0.1 s. Here the same 0.1 s
// already shows the third star, which leaves no time for a replay of the second.
TEST_F(RateUsDialogTest, AFurtherPickGoesOnAtOnceFromTheStarsAlreadyFilled) {
    RateUsView* view = Open();
    Settle();
    PressStar(view, 1);
    Settle();
    PressStar(view, 3);
    host.AdvanceSeconds(0.1);
    // The second star is passed over, not filled again: the third is already on its way.
    EXPECT_EQ(Filled(view), (std::vector<bool>{true, true, true, false, false}));
    Settle();
    EXPECT_EQ(Filled(view), UpTo4);
}

// The star a chain is heading for and CurrentStarIndex are different things while it runs. The
// chain goes from index 1 to index 4, so OK submits 4 + 1 = 5 although CurrentStarIndex still
// reads 1.
TEST_F(RateUsDialogTest, ClicksDuringAChainAreIgnoredAndOkReportsTheStarTheChainRunsTo) {
    RateUsView* view = OpenRecording();
    Settle();
    PressStar(view, 1);
    Settle();

    PressStar(view, 4);
    host.AdvanceSeconds(0.1);
    PressStar(view, 0); // ignored: the chain to the fifth star runs on
    OkButton(view)->Press();
    // Long enough for the OK press motion to end and submit, short enough that the chain, now 0.35
    // s old, is still running.
    host.AdvanceSeconds(0.25);
    EXPECT_EQ(submitted, std::vector<std::int32_t>{5});
    EXPECT_FALSE(view->FillFinished());
    EXPECT_EQ(view->CurrentStarIndex(), 1); // the fill itself has not got there yet
}

TEST_F(RateUsDialogTest, TheFirstClickUnlocksOkEvenWhileAChainRuns) {
    RateUsView* view = Open();
    Settle();
    // Picking the reached star again replays only its pulse.
    PressStar(view, 0);
    host.AdvanceSeconds(0.1);
    // Lands 0.1 s into the first star's motion, so the pick is dropped and only the first star is
    // filled in the end. OK is unlocked all the same.
    PressStar(view, 2);
    EXPECT_TRUE(OkButton(view)->interactable());
    Settle();
    EXPECT_EQ(Filled(view), (std::vector<bool>{true, false, false, false, false}));
    // Choosing the star already reached still counts as a running fill: FillFinished turns false
    // at once and is true again after 0.35 s, with no star changing.
    PressStar(view, 0);
    EXPECT_FALSE(view->FillFinished());
    host.AdvanceSeconds(0.35);
    EXPECT_TRUE(view->FillFinished());
    EXPECT_EQ(Filled(view), (std::vector<bool>{true, false, false, false, false}));
}

// Closing discards the pick: five stars are chosen, yet no count is submitted. The callback and
// the removal of the object fall between 0.4 s and 1.0 s after the press.
TEST_F(RateUsDialogTest, CloseReportsNothingAndCallsBackAfterThePopOut) {
    RateUsView* view = OpenRecording();
    Settle();
    PressStar(view, 4);
    Settle();
    PressClose(view);
    host.AdvanceSeconds(0.4);
    EXPECT_EQ(closedCalls, 0);
    EXPECT_NE(engine::FindObjectOfType<RateUsView>(), nullptr);
    host.AdvanceSeconds(0.6);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(engine::FindObjectOfType<RateUsView>(), nullptr);
}

// The extra taps come 0.25 s and 0.5 s after the first OK. They go through a raw view pointer, so
// the pop-out must not have destroyed the dialog by then; a shorter animation would need earlier
// taps.
TEST_F(RateUsDialogTest, PressesWhileClosingRateOnceAndCloseOnce) {
    RateUsView* view = Open();
    Settle();
    BusRecorder bus({"RequestNativeShow"});
    PressStar(view, 4);
    Settle();
    OkButton(view)->Press();
    host.AdvanceSeconds(0.25);
    // The dialog is popping out; the player keeps tapping.
    OkButton(view)->Press();
    PressClose(view);
    host.AdvanceSeconds(0.25);
    OkButton(view)->Press();
    Settle();
    EXPECT_EQ(bus.raised.size(), 1u);
    EXPECT_EQ(closedCalls, 1);
    host.AdvanceSeconds(1);
    EXPECT_EQ(sdk::ReviewManager::ShownCount(), 1);
}

TEST_F(RateUsDialogTest, AnOpenDialogSurvivesASceneLoad) {
    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
    RateUsView* view = Open();
    engine::SceneManager::LoadSceneAsync("Other");
    Settle();
    // Asserted before the next press, because view would dangle if the scene load had destroyed
    // the dialog.
    ASSERT_EQ(engine::FindObjectOfType<RateUsView>(), view);
    PressStar(view, 2);
    Settle();
    EXPECT_EQ(Filled(view), (std::vector<bool>{true, true, true, false, false}));
}

// ShowRateUs is not called here. The level events sent through analytics open the dialog, and it
// exists as soon as SendLevelCompleted returns, without an engine step.
TEST_F(RateUsDialogTest, TheFirstFinishedLevelOfARunOpensTheDialog) {
    ASSERT_EQ(engine::FindObjectOfType<RateUsView>(), nullptr);
    kit.analyticsManager()->SendLevelStart(1, 0, 1, "Regular");
    kit.analyticsManager()->SendLevelCompleted();
    RateUsView* view = engine::FindObjectOfType<RateUsView>();
    ASSERT_NE(view, nullptr);
    Settle();
    PressStar(view, 4);
    Settle();
    OkButton(view)->Press();
    Settle();
    EXPECT_EQ(sdk::ReviewManager::ShownCount(), 1);
    EXPECT_EQ(engine::FindObjectOfType<RateUsView>(), nullptr);
}

namespace {
// The toolkit started on a private copy of its assets whose rate-us section
// the case edits; every launch is a new engine run on the same data.
class RateUsTriggers {
public:
    explicit RateUsTriggers(const std::function<void(engine::Json&)>& editRateUs)
        : host(Edited(assets, editRateUs)) {
        Start();
    }
    // Dialogs left open by the previous launch are gone afterwards, so Dialogs() counts the
    // current launch alone. The cases fetch the managers again after this call instead of keeping
    // pointers across it.
    void Relaunch() {
        host.Restart();
        Start();
    }
    static std::size_t Dialogs() { return engine::FindObjectsOfType<RateUsView>().size(); }

    // Must stay above host: members are initialised in declaration order, and the host's options
    // are made from this copy. Destruction runs the other way, so the copy outlives the host.
    toolkit_test::AssetsCopy assets;
    engine::TestHost host;

private:
    static engine::TestHost::Options Edited(const toolkit_test::AssetsCopy& assets,
                                            const std::function<void(engine::Json&)>& editRateUs) {
        assets.EditSdkSettings([&](engine::Json& j) { editRateUs(j["_rateUsSettings"]); });
        return toolkit_test::HostOn(assets);
    }
    // A separate void method because ASSERT_TRUE returns from the function it stands in, which
    // does not compile in a constructor. A failure leaves only this method; the calling case goes
    // on.
    void Start() {
        host.engine().RegisterTemplate(
            engine::Template::WithRoot<engine::RectTransform>("RateUsView", BuildDialog));
        OstrelToolKit::Instance().Initilize();
        ASSERT_TRUE(host.StepUntil([] { return OstrelToolKit::Instance().wasInitialized(); }, 5.0));
    }
};
} // namespace

// The constructor is launch 1. By default every third launch prompts, giving 3, 6 and 9 out of
// nine; a setting of 4 gives 4 and 8, as 12 lies beyond the loop, and 0 turns the prompt off.
TEST(RateUsTriggerTest, LaunchesPromptOnEveryNthOnlyAsTheSettingsSay) {
    const struct {
        const char* what;
        std::function<void(engine::Json&)> edit;
        std::vector<int> prompted;
    } cases[] = {
        {"defaults", [](engine::Json&) {}, {3, 6, 9}},
        {"every 4th", [](engine::Json& s) { s["NLaunchesToShow"] = 4; }, {4, 8}},
        {"count 0", [](engine::Json& s) { s["NLaunchesToShow"] = 0; }, {}},
        {"disabled", [](engine::Json& s) { s["IsEnabled"] = false; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RateUsTriggers run(c.edit);
        std::vector<int> prompted;
        for (int launch = 1; launch <= 9; ++launch) {
            if (launch > 1)
                run.Relaunch();
            if (RateUsTriggers::Dialogs() > 0)
                prompted.push_back(launch);
        }
        EXPECT_EQ(prompted, c.prompted);
    }
}

// Two prompts with separate switches are at work: one for the first finished level, one for every
// n-th. The defaults give 1, then 7 and 14. With a count of 1 and the first-level prompt off the
// list starts at 2, so the n-th level prompt passes over the first finished level.
TEST(RateUsTriggerTest, FinishedLevelsOfARunPromptAsTheSettingsSay) {
    const struct {
        const char* what;
        std::function<void(engine::Json&)> edit;
        std::vector<int> prompted;
        bool firstLevelStored;
    } cases[] = {
        {"defaults", [](engine::Json&) {}, {1, 7, 14}, true},
        {"no first-level prompt", [](engine::Json& s) { s["FirstLevelAutoShow"] = false; }, {7, 14}, false},
        {"no n-th level prompt", [](engine::Json& s) { s["AutoShow"] = false; }, {1}, true},
        {"n-th level count 0", [](engine::Json& s) { s["NLevelToShow"] = 0; }, {1}, true},
        {"every level from the second",
         [](engine::Json& s) {
             s["FirstLevelAutoShow"] = false;
             s["NLevelToShow"] = 1;
         },
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         false},
        {"disabled", [](engine::Json& s) { s["IsEnabled"] = false; }, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RateUsTriggers run(c.edit);
        auto* analytics = OstrelToolKit::Instance().analyticsManager();
        std::vector<int> prompted;
        for (int level = 1; level <= 15; ++level) {
            // Nothing closes the dialogs in this loop, so they pile up. A new prompt shows as
            // growth of the count, not as a count above zero.
            const std::size_t before = RateUsTriggers::Dialogs();
            analytics->SendLevelStart(level, 0, level, "Regular");
            if (level % 2 == 1) // a failed level counts as finished too
                analytics->SendLevelCompleted();
            else
                analytics->SendLevelFailed();
            if (RateUsTriggers::Dialogs() > before)
                prompted.push_back(level);
        }
        EXPECT_EQ(prompted, c.prompted);
        // The stored mark follows the first-level prompt alone: it stays 0 when only n-th level
        // prompts were opened.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(RateUsManager::RateUsFirstLevelShowed, 0),
                  c.firstLevelStored ? 1 : 0);
    }
}

// The order within a run decides, not the level's number: level 2 opens nothing as the second
// finished level of launch 1, but opens the dialog as the first of launch 2. Two launches stay
// below the default launch prompt at 3, so the dialogs counted here come from levels.
TEST(RateUsTriggerTest, TheStoredFirstLevelMarkDoesNotHoldBackTheNextRunsPrompt) {
    RateUsTriggers run([](engine::Json&) {});
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        if (launch > 1)
            run.Relaunch();
        auto* analytics = OstrelToolKit::Instance().analyticsManager();
        analytics->SendLevelStart(launch, 0, launch, "Regular");
        analytics->SendLevelCompleted();
        EXPECT_EQ(RateUsTriggers::Dialogs(), 1u);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(RateUsManager::RateUsFirstLevelShowed, 0), 1);
        analytics->SendLevelStart(launch + 1, 0, launch + 1, "Regular");
        analytics->SendLevelCompleted();
        EXPECT_EQ(RateUsTriggers::Dialogs(), 1u); // the second finished level of a run asks nothing
    }
}

TEST(RateUsTriggerTest, ADisabledPromptOpensNothingAndFiveStarsAskNoReview) {
    RateUsTriggers run([](engine::Json& s) { s["IsEnabled"] = false; });
    BusRecorder bus({"RequestNativeShow"});
    auto* manager = OstrelToolKit::Instance().RateUsManager();
    manager->ShowRateUs(nullptr);
    EXPECT_EQ(RateUsTriggers::Dialogs(), 0u);
    // Submitted directly, without a dialog, to show that the submit path obeys the switch as well
    // and does not depend on the dialog staying shut.
    manager->ProcessRateUsSubmit(5);
    run.host.AdvanceSeconds(1);
    EXPECT_TRUE(bus.raised.empty());
    EXPECT_EQ(sdk::ReviewManager::ShownCount(), 0);
    // Reads true although no dialog was opened, so the flag is no proof that the player has seen
    // one.
    EXPECT_TRUE(manager->IsFirstLevelShowed());
}

// The review takes two service calls, and the scripted error hits the first. Finding the request
// in the call log proves that the flow was entered; without that check an empty log would pass
// too.
TEST_F(RateUsDialogTest, AReviewRequestErrorLeavesOutTheLaunch) {
    sdk::ReviewManager::Script().requestError = sdk::ReviewErrorCode::ErrorRequestingFlow;
    kit.RateUsManager()->ProcessRateUsSubmit(5);
    host.AdvanceSeconds(1);
    const auto calls = toolkit_test::SdkCalls("ReviewManager");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ReviewManager.RequestReviewFlow"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "ReviewManager.LaunchReviewFlow"), calls.end());
    EXPECT_EQ(sdk::ReviewManager::ShownCount(), 0);
}
