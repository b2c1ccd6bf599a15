/*
 * Drives tweens and sequences frame by frame and compares the values they write with numbers
 * worked out by hand. The shared fixture owns a host with frames of 1/8 s and a float that getter
 * and setter lambdas read and write; the sequence and transform fixtures build on it. A test
 * creates a tween, chains its settings before the first step, then steps the host and looks at
 * values, callbacks and handle state. The last tests await a tween from coroutines, where
 * completion, a kill or an already dead tween must let the waiter go on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "engine/TestHost.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, MatchesTheStandardFormula) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Eases::Evaluate(c.ease, c.t), c.expected, 1e-5f);
}

// Overshoot of the back eases. InBack at 0.5 gives 2.70158 * 0.125 - 1.70158 * 0.25, about -0.088:
// it dips below the start before it rises.
const float kS = 1.70158f;
const float kPi = 3.14159265358979f;

// The out forms mirror the in forms, Out(t) = 1 - In(1 - t), so OutBack at 0.5 is about 1.088. The
// in-out forms squeeze both into halves: InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
// InOutBack also multiplies the overshoot by 1.525.
INSTANTIATE_TEST_SUITE_P(
    KnownPoints, EaseTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)},
                      EaseCase{Ease::OutSine, 0.5f, std::sin(kPi / 4)},
                      EaseCase{Ease::InOutSine, 0.25f, (1 - std::cos(kPi / 4)) / 2},
                      EaseCase{Ease::InOutSine, 0.75f, (1 - std::cos(kPi * 0.75f)) / 2},
                      EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                      EaseCase{Ease::InBack, 0.5f, (kS + 1) * 0.125f - kS * 0.25f},
                      EaseCase{Ease::OutBack, 0.5f, 1 - (kS + 1) * 0.125f + kS * 0.25f},
                      EaseCase{Ease::InOutBack, 0.25f, 0.25f * ((kS * 1.525f + 1) * 0.5f - kS * 1.525f) / 2},
                      EaseCase{Ease::InOutBack, 0.75f,
                               1 - 0.25f * ((kS * 1.525f + 1) * 0.5f - kS * 1.525f) / 2}));

TEST(Eases, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                   Ease::InOutQuad, Ease::InBack, Ease::OutBack, Ease::InOutBack}) {
        EXPECT_NEAR(Eases::Evaluate(e, 0), 0, 1e-6f);
        EXPECT_NEAR(Eases::Evaluate(e, 1), 1, 1e-6f);
    }
}

TEST(Eases, OutBackOvershootsByTheStandardAmount) {
    // The peak of the out-back curve with overshoot 1.70158 is 10% past the end.
    float peak = 0;
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, Eases::Evaluate(Ease::OutBack, static_cast<float>(i) / 1000));
    // The peak lies near t = 0.58; steps of 0.001 come close enough to it for this tolerance.
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
}

// Frames of 1/8 s: every time below is exact in binary.
struct TweenTest : ::testing::Test {
    TestHost host{TestHost::Options{0.125f}};
    float value = 0;
    // The lambdas go through the fixture pointer, so a test can change value while the tween is
    // under way and the tween will read the change when it next calls the getter.
    Tween FloatTween(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(TweenTest, RunsOverItsDurationAndCompletesOnce) {
    int completed = 0;
    Tween t = FloatTween(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_EQ(value, 0); // nothing moves before the frame's tween phase
    host.Step(4);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_TRUE(t.IsPlaying());
    host.Step(4);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive()); // killed once complete
    // Half a second more, to show that a finished tween does not complete again.
    host.Step(4);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TakesTheDefaultEaseWhenNoneIsSet) {
    FloatTween(1, 1);
    host.Step(4);
    // The default is OutQuad, so half the time gives 0.75 of the way, not 0.5.
    EXPECT_FLOAT_EQ(value, Eases::Evaluate(Eases::Default, 0.5f));
    EXPECT_EQ(Eases::Default, Ease::OutQuad);
}

TEST_F(TweenTest, ReadsItsStartValueWhenTheDelayEnds) {
    // The delay takes two frames and the tween four. Halfway through it must be at 6 + (10 - 6) /
    // 2 = 8; a start value read at creation would give 5.
    FloatTween(10, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    host.Step(1);
    value = 6; // changed during the delay: the tween starts from here
    host.Step(1);
    // The second frame uses up the delay exactly, so the tween has begun but has no time of its
    // own yet.
    EXPECT_FLOAT_EQ(value, 6);
    host.Step(2);
    EXPECT_FLOAT_EQ(value, 8);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
    int steps = 0;
    Tween t = FloatTween(1, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] {
        ++steps;
    });
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        host.Step();
        seen.push_back(value);
    }
    // A frame covers a quarter of the 0.5 s loop. The turning point 1 appears once, and the tween
    // ends at its start value because the second loop runs backwards.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}));
    // OnStepComplete runs at the end of both loops, the last one included.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RestartLoopsForeverUntilKilled) {
    bool completed = false;
    // A loop count of -1 never runs out, so OnComplete has no moment to run and Kill is the way to
    // end it.
    Tween t = FloatTween(1, 0.5f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { completed = true; });
    host.Step(5);
    // Five frames are 0.625 s: one whole loop of 0.5 s and 0.125 s of the next, a quarter of the
    // way.
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(t.CompletedLoops(), 1);
    host.Step(40);
    EXPECT_TRUE(t.IsPlaying());
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    std::vector<std::string> calls;
    Tween a = FloatTween(4, 1).OnComplete([&] { calls.push_back("a-complete"); }).OnKill([&] {
        calls.push_back("a-kill");
    });
    float other = 0;
    Tween b = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 4, 1)
                  .OnComplete([&] { calls.push_back("b-complete"); })
                  .OnKill([&] { calls.push_back("b-kill"); });
    // One frame leaves both tweens partly done, so the jump to the end can be told from staying
    // put.
    host.Step();
    // Kill(true) writes the end value and runs OnComplete before OnKill. A plain Kill leaves the
    // value where it is and runs OnKill alone.
    a.Kill(true);
    b.Kill();
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_LT(other, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a-complete", "a-kill", "b-kill"}));
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so it keeps moving at time scale 0 while
    // the other stands still.
    FloatTween(1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    host.Step(2);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, AutoKillOffKeepsItForRestartAndRewind) {
    int completed = 0;
    // With auto-kill off, a completed tween stops playing but its handle stays active and can be
    // run again.
    Tween t = FloatTween(2, 0.25f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completed; });
    host.Step(2);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(value, 0); // back at its first start value
    host.Step();
    EXPECT_FLOAT_EQ(value, 1);
    // Rewind also goes back to the start but pauses, so the three frames after it move nothing
    // until Play.
    t.Rewind();
    host.Step(3);
    EXPECT_FLOAT_EQ(value, 0); // rewound and paused
    t.Play();
    host.Step(2);
    EXPECT_FLOAT_EQ(value, 2);
    // The first run and the one after Play reached the end; the restarted run was rewound halfway
    // and does not count.
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    float other = 0;
    // Both tweens last a single frame, so the callback throws in the same frame in which the
    // second tween has to finish.
    FloatTween(1, 0.125f).OnComplete([] { throw std::runtime_error("callback broke"); });
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 0.125f);
    host.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "callback broke"));
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(other, 1);
}

TEST_F(TweenTest, FromJumpsToTheValueAndTweensBack) {
    value = 3;
    // From swaps the ends: the tween runs from 7 to the 3 that value held at the call. The 7 is
    // written at once, before any frame.
    FloatTween(7, 0.5f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(value, 7);
    host.Step(2);
    EXPECT_FLOAT_EQ(value, 5);
    host.Step(2);
    EXPECT_FLOAT_EQ(value, 3);
}

TEST_F(TweenTest, ATweenCreatedByACallbackStartsOnTheNextFrame) {
    float second = 0;
    FloatTween(1, 0.125f).OnComplete([&] {
        // This tween is made while the frame's tweens are being updated. It must not be stepped in
        // that same frame, so it is still at 0 after the first step and at 0.125 / 0.25 = 0.5
        // after the second.
        Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1, 0.25f).SetEase(Ease::Linear);
    });
    host.Step();
    EXPECT_EQ(second, 0);
    host.Step();
    EXPECT_FLOAT_EQ(second, 0.5f);
}

// Sequences: the start time of each nested tween, read from its first step.
struct SequenceTest : TweenTest {
    // -1 means the part has not taken a step yet; the first setter call replaces it with the time
    // of that frame, and later calls leave it alone.
    std::vector<float> starts = std::vector<float>(4, -1);
    std::vector<float> values = std::vector<float>(4, 0);
    // The lambdas copy i but reach the vectors through the fixture, so parts made with different
    // indexes do not disturb one another.
    Tween Part(int i, float duration) {
        return Tweens::To([this, i] { return values[i]; },
                          [this, i](float v) {
                              if (starts[i] < 0)
                                  starts[i] = Time::time();
                              values[i] = v;
                          },
                          1, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTheirTweens) {
    Sequence s = Tweens::NewSequence();
    // Join starts with the tween appended before it, at 0, and Insert names its own time. Part 2
    // runs from 0.25 to 0.75 and so moves the end past part 0; the interval fills 0.75 to 1 and
    // part 3 runs from 1 to 1.5.
    s.Append(Part(0, 0.5f))
        .Join(Part(1, 0.25f))
        .Insert(0.25f, Part(2, 0.5f))
        .AppendInterval(0.25f)
        .Append(Part(3, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f); // the insert runs to 0.75, then the interval and the last
    host.AdvanceSeconds(2);
    // A nested tween takes its first step in the frame that reaches its place.
    EXPECT_EQ(starts, (std::vector<float>{0.125f, 0.125f, 0.25f, 1.0f}));
    EXPECT_EQ(values, (std::vector<float>{1, 1, 1, 1}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinAfterAnIntervalStartsWithTheInterval) {
    Sequence s = Tweens::NewSequence();
    // Join takes the start of the last thing appended, and an interval counts as one: part 1 runs
    // from 0.25 to 0.5, inside the interval, so the total stays 0.75.
    s.Append(Part(0, 0.25f)).AppendInterval(0.5f).Join(Part(1, 0.25f));
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    host.AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(starts[1], 0.25f);
}

TEST_F(SequenceTest, ANestedDelayMovesTheTweenAlongTheTimeline) {
    Sequence s = Tweens::NewSequence();
    // The delay becomes part of the timeline: part 0 moves from 0.25 to 0.5 and part 1 follows at
    // 0.5. The setter is not called during the delay, or starts[0] would show an earlier time.
    s.Append(Part(0, 0.25f).SetDelay(0.25f)).Append(Part(1, 0.25f));
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    host.AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(starts[0], 0.25f);
    EXPECT_FLOAT_EQ(starts[1], 0.5f);
}

TEST_F(SequenceTest, ALaterTweenStartsFromWhereTheEarlierOneLeftTheValue) {
    Sequence s = Tweens::NewSequence();
    // Both tweens drive the same float. The second must read its start when its turn comes, at 4,
    // and not at creation, when value was 0. After three frames it is halfway from 4 to 0.
    s.Append(FloatTween(4, 0.25f).SetEase(Ease::Linear)).Append(FloatTween(0, 0.25f).SetEase(Ease::Linear));
    host.Step(3);
    EXPECT_FLOAT_EQ(value, 2);
    host.Step();
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(SequenceTest, ASequenceEaseBendsTheWholeTimeline) {
    Sequence s = Tweens::NewSequence();
    s.Append(Part(0, 0.5f)).Append(Part(1, 0.5f)).SetEase(Ease::InQuad);
    // InQuad turns 0.5 into 0.25, and a quarter of the 1 s timeline is the middle of part 0; part
    // 1 has not been reached.
    host.Step(4); // half the time, a quarter of the eased timeline
    EXPECT_FLOAT_EQ(values[0], 0.5f);
    EXPECT_EQ(values[1], 0);
}

TEST_F(SequenceTest, EndlessRestartLoopsRewindTheNestedTweens) {
    Sequence s = Tweens::NewSequence();
    // A loop takes four frames: 0.5 and 1 from the first tween, then halfway from 1 to -1, which
    // is 0. The fourth frame ends the loop, and the rewind replaces the -1.
    s.Append(FloatTween(1, 0.25f).SetEase(Ease::Linear)).Append(FloatTween(-1, 0.25f).SetEase(Ease::Linear));
    s.SetLoops(-1);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        host.Step();
        seen.push_back(value);
    }
    // At each loop's end the first tween is back at its start: 0, not -1.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0, 0, 0.5f, 1, 0, 0}));
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweens) {
    bool nestedKilled = false;
    Tween nested = Part(0, 1).OnKill([&] { nestedKilled = true; });
    Sequence s = Tweens::NewSequence().Append(nested);
    nested.Kill(); // nested tweens answer to their sequence only
    EXPECT_TRUE(nested.IsActive());
    host.Step();
    // Killing the sequence does reach the nested tween, and the tween's own OnKill runs too.
    s.Kill();
    EXPECT_FALSE(nested.IsActive());
    EXPECT_TRUE(nestedKilled);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTweenAndHoldItsHandle) {
    // The callback has to exist before the tween it belongs to has been returned, so it captures a
    // shared handle that is filled in by the assignment below.
    auto handle = std::make_shared<Tween>();
    int updates = 0;
    *handle = FloatTween(1, 1).OnUpdate([handle, &updates] {
        ++updates;
        handle->Kill(); // holds its own handle: freed once dead all the same
    });
    host.Step(3);
    // Kill takes effect from within the update: the two later frames do not call back.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(handle->IsActive());
}

TEST_F(SequenceTest, AYoyoPulseKeptAliveCanBeRestartedAndRewound) {
    int completed = 0;
    value = 1;
    Sequence pulse =
        Tweens::NewSequence()
            .Append(FloatTween(2, 0.25f).SetEase(Ease::Linear).SetDelay(0.25f).SetLoops(2, LoopType::Yoyo))
            .SetUpdate(true)
            .SetAutoKill(false)
            .OnComplete([&] { ++completed; });
    Time::SetTimeScale(0); // a pulse on real time runs on
    host.Step(2);
    EXPECT_FLOAT_EQ(value, 1); // still in the delay
    host.Step(2);
    EXPECT_FLOAT_EQ(value, 2);
    host.Step(2);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(pulse.IsActive());

    pulse.Restart();
    host.Step(3);
    // Two of the three frames went into the delay and one into the first loop, halfway from 1 to
    // 2.
    EXPECT_FLOAT_EQ(value, 1.5f); // the delay came again
    pulse.Rewind();
    // Rewind puts the nested value back at once and leaves the sequence paused, so the following
    // frames change nothing and complete nothing.
    EXPECT_FLOAT_EQ(value, 1);
    host.Step(4);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(pulse.IsPlaying());
    EXPECT_EQ(completed, 1);
}

struct TransformTweenTest : TweenTest {
    // The base fixture is built first, so the host already exists when this object is created.
    GameObject* go = GameObject::Create("thing");
    Transform* tr = go->transform();
};

TEST_F(TransformTweenTest, APunchSwingsAndReturnsToItsStart) {
    tr->SetLocalScale(Vector3(2, 2, 2));
    // The punch lasts four frames: three are watched for movement and the two after that run past
    // its end.
    Tween t = Tweens::DOPunchScale(tr, Vector3(1, 1, 1), 0.5f, 10, 1);
    bool moved = false;
    for (int i = 0; i < 3; ++i) {
        host.Step();
        // Movement is gathered over the frames because a swing may pass through the start scale
        // just when it is looked at.
        moved = moved || !(tr->localScale() == Vector3(2, 2, 2));
    }
    EXPECT_TRUE(moved);
    host.Step(2);
    EXPECT_EQ(tr->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TransformTweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    tr->SetLocalPosition(Vector3(10, 20, 3));
    // A second is eight frames: seven are checked against the strength of 15, with a little room
    // for rounding, and the eighth must land on the start exactly.
    Tweens::DOShakePosition(tr, 1, 15, 30, 90, false, true);
    for (int i = 0; i < 7; ++i) {
        host.Step();
        Vector3 d = tr->localPosition() - Vector3(10, 20, 3);
        EXPECT_LE(std::fabs(d.x), 15.001f);
        EXPECT_LE(std::fabs(d.y), 15.001f);
        EXPECT_EQ(d.z, 0);
    }
    host.Step();
    EXPECT_EQ(tr->localPosition(), Vector3(10, 20, 3));
}

TEST_F(TransformTweenTest, RotationTakesTheShortWay) {
    tr->SetLocalEulerAngles(Vector3(0, 0, 89));
    Tweens::DOLocalRotate(tr, Vector3(0, 0, -89), 1).SetEase(Ease::Linear);
    // From 89 to -89 the short way is 178 degrees, and half of it ends at 0; halfway along the
    // other arc would be 180.
    host.Step(4);
    EXPECT_NEAR(tr->localRotation().eulerAngles().z, 0, 1e-3f); // through 0, not through 180
}

TEST_F(TransformTweenTest, ATweenDiesWithItsTargetWithoutCallingBack) {
    int calls = 0;
    Tween t =
        Tweens::DOScale(tr, 3.0f, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] {
            ++calls;
        });
    host.Step();
    // The first frame has already called OnUpdate; clearing the count leaves just the calls made
    // after the target is destroyed.
    calls = 0;
    Object::Destroy(go);
    // Ten frames outlast the 1 s tween, so a completion call would have shown up as well.
    host.Step(10);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TransformTweenTest, AValueTweenWithATargetNeverTouchesItOnceGone) {
    struct Holder : Component {
        float v = 0;
    };
    auto* h = GameObject::Create("holder")->AddComponent<Holder>();
    // The lambdas hide the component from the tween; SetTarget tells it whose life to follow.
    // Without it the tween would go on calling them after the component is gone.
    Tween t = Tweens::To([h] { return h->v; }, [h](float v) { h->v = v; }, 1, 1).SetTarget(h);
    host.Step();
    Object::Destroy(h->gameObject());
    host.Step(10); // the setter would write freed memory
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TransformTweenTest, ASequenceGoesOnWhenANestedTweensTargetIsGone) {
    GameObject* icon = GameObject::Create("icon");
    int iconCalls = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::DOScale(icon->transform(), 2.0f, 1).OnUpdate([&] { ++iconCalls; }).OnComplete([&] {
         ++iconCalls;
     })).Join(Tweens::DOMove(tr, Vector3(4, 0, 0), 1).SetEase(Ease::Linear));
    host.Step(2);
    // Counting starts again here, so the check covers what is called after the icon is destroyed.
    iconCalls = 0;
    Object::Destroy(icon); // as a flying icon destroyed before its sequence ends
    // Two frames have passed and these six make up the full second: the joined move must reach its
    // end although the tween beside it lost its target.
    host.Step(6);
    EXPECT_EQ(iconCalls, 0);
    EXPECT_EQ(tr->position(), Vector3(4, 0, 0));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TransformTweenTest, KillByTargetFindsOnlyThatTargetsTweens) {
    Transform* other = GameObject::Create("other")->transform();
    Tween a = Tweens::DOMove(tr, Vector3(1, 0, 0), 1);
    Tween b = Tweens::DOScale(tr, 2.0f, 1);
    Tween c = Tweens::DOMove(other, Vector3(1, 0, 0), 1);
    EXPECT_TRUE(Tweens::IsTweening(tr));
    // Kill by target returns how many tweens it ended, and the true argument first takes them to
    // their end values, as the scale shows.
    EXPECT_EQ(Tweens::Kill(tr, true), 2);
    EXPECT_EQ(tr->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(tr));
}

TEST_F(TransformTweenTest, SingleAxisMovesLeaveTheOtherAxesAlone) {
    tr->SetPosition(Vector3(1, 2, 3));
    // Both tweens write to the same transform in the same frames, so each may touch its own axis
    // only; writing a whole position would undo the other's work.
    Tweens::DOMoveX(tr, 5, 0.25f).SetEase(Ease::Linear);
    Tweens::DOLocalMoveY(tr, 10, 0.25f).SetEase(Ease::Linear);
    host.Step(2);
    EXPECT_EQ(tr->position(), Vector3(5, 10, 3));
}

// Awaiting from routines and tasks.
struct Runner : Component {};

// The body runs at the call as far as the co_await, so "waiting" is logged before any frame. The
// tween handle is copied into the coroutine, but log is a reference and must outlive the task.
Task<std::string> FadeThenReport(Tween t, std::vector<std::string>& log) {
    log.push_back("waiting");
    co_await t.AsyncWaitForCompletion();
    log.push_back("resumed at " + std::to_string(Time::frameCount()));
    co_return "done";
}

Routine WaitInRoutine(Tween t, std::vector<std::string>& log) {
    co_await t.WaitForCompletion();
    log.push_back("routine resumed at " + std::to_string(Time::frameCount()));
}

TEST_F(TweenTest, TasksAndRoutinesAwaitCompletion) {
    std::vector<std::string> log;
    Tween t = FloatTween(1, 0.5f);
    Task<std::string> task = FadeThenReport(t, log);
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner->StartCoroutine(WaitInRoutine(t, log));
    // The tween needs four frames, so after three the task is still waiting.
    host.Step(3);
    EXPECT_FALSE(task.IsCompleted());
    host.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "done");
    // Both waiters resume in the frame that completes the tween, not one later, and in the order
    // in which they began to wait.
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "resumed at 4", "routine resumed at 4"}));
}

TEST_F(TweenTest, AwaitingAFinishedOrEmptyTweenGoesOnAtOnce) {
    std::vector<std::string> log;
    Tween t = FloatTween(1, 0.125f);
    host.Step();
    // The tween has completed and is dead, so the await does not suspend and the task finishes
    // inside the call.
    Task<std::string> finished = FadeThenReport(t, log);
    EXPECT_TRUE(finished.IsCompleted());
    // A default Tween refers to nothing and is treated like a finished one.
    Task<std::string> empty = FadeThenReport(Tween(), log);
    EXPECT_TRUE(empty.IsCompleted());
}

TEST_F(TweenTest, AKilledTweenReleasesItsAwaiters) {
    std::vector<std::string> log;
    Tween t = FloatTween(1, 10);
    Task<std::string> task = FadeThenReport(t, log);
    host.Step();
    // The waiter is released within Kill itself: no frame is stepped before the check, and the 10
    // s have hardly begun.
    t.Kill();
    EXPECT_TRUE(task.IsCompleted());
}

} // namespace
