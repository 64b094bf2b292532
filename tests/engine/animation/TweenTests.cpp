/*
 * Tests curves, gradients and tweens by running frames of known length and comparing the values
 * they leave. The tween tests share one object, whose transform is both what is moved and the
 * owner on whose life the tweens depend. Where the exact value matters, the frame length is chosen
 * so that the expected number can be worked out by hand.
 */
#include "core/EngineRandom.h"
#include "engine/animation/Gradient.h"
#include "engine/animation/Tween.h"
#include "support/EngineTest.h"

namespace VORN {
namespace {

class TweenTest : public EngineTest {
protected:
    Ref<SceneObject> Owner = SceneObject::Create("Owner");
    // Refers into Owner, so it has to be declared after it: members are initialized in the order
    // of their declaration.
    Transform& Target = Owner->GetTransform();
};

TEST(Curves, PassThroughTheirKeysWithoutOvershooting) {
    // The step from 10 to 10.1 before a steep fall is where a smooth curve would easily swing
    // above its highest key. The loop also runs past the last key at 3.
    const AnimationCurve curve{{{0, 0}, {1, 10}, {2, 10.1f}, {3, 0}}};
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(1), 10);
    for (float time = 0; time < 4; time += 0.05f) {
        EXPECT_LE(curve.Evaluate(time), 10.1001f);
    }
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 2, 4, 10).Evaluate(1), 4);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), SmoothStep(0, 1, 0.25f));
    EXPECT_EQ((Gradient{{{0, Colors::Black}, {1, Colors::White}}}.Evaluate(0.5f)), (Color{0.5f, 0.5f, 0.5f, 1}));
}

// Five frames are 0.3125 s: 0.25 s to reach 8, then a quarter of the way back, which gives 6. Once
// complete, the handle tests false.
TEST_F(TweenTest, YoyoGoesOutAndBackThenCompletesOnce) {
    int completions = 0;
    const Tween tween =
        Tween::LocalMove(Target, {8, 0, 0}, 0.25f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
            ++completions;
        });
    RunFrames(5, 1 / 16.0f);
    EXPECT_FLOAT_EQ(Target.LocalPosition().x, 6);
    RunSeconds(1);
    EXPECT_EQ(Target.LocalPosition().x, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, OnlyUnscaledOnesRunWhilePaused) {
    int scaled = 0, unscaled = 0;
    Tween::Value(Target, 0, 100, 0.1f, [&](int value) { scaled = value; });
    Tween::Value(Target, 0, 100, 0.1f, [&](int value) { unscaled = value; }).SetUnscaled();
    Time::TimeScale = 0;
    RunFrames(10);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 100);
}

// The callbacks fail the test if they ever run. Destroying the owner also ends a tween that loops
// forever, which its handle then shows.
TEST_F(TweenTest, KillingOrLosingTheOwnerSkipsTheCallback) {
    const Tween killed = Tween::Delay(Target, 0.1f, [] { FAIL(); });
    killed.Kill();
    RunSeconds(0.2f);

    const Tween endless = Tween::Scale(Target, Vec3(2), 0.1f).SetLoops(Tween::Forever);
    Tween::Delay(Target, 0.1f, [] { FAIL(); });
    Destroy(Owner);
    RunSeconds(0.2f);
    EXPECT_FALSE(endless);
}

TEST_F(TweenTest, SequenceStepsStartFromWhatEarlierOnesLeftEvenInOneLongFrame) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(Target.LocalScale().x); };
    Tween::Sequence(Target)
        .AppendCallback(note)
        .Append(Tween::Scale(Target, Vec3(3), 0.02f))
        .AppendCallback(note)
        .Append(Tween::Scale(Target, Vec3(5), 0.16f).SetEase(Ease::Linear))
        .OnComplete(note);
    // The first 0.02 s of this frame finish the step to 3. The other 0.08 s are half of the next
    // step, from 3 to 5, hence 4. The callback between them must still see 3, although no frame
    // ended there.
    RunFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(Target.LocalScale().x, 4);
    RunFrames(1, 0.1f);
    EXPECT_THAT(seen, testing::ElementsAre(1, 3, 5));
}

TEST_F(TweenTest, ALoopingSequenceCallsBackInEveryPass) {
    int calls = 0;
    Tween::Sequence(Target).AppendDelay(0.11f).AppendCallback([&] { ++calls; }).SetLoops(3);
    RunSeconds(1);
    EXPECT_EQ(calls, 3);
}

// After a quarter of the second the punch is at its full strength, 1 added to the scale of 1; at
// the end nothing of it may remain.
TEST_F(TweenTest, APunchEndsWhereItBegan) {
    Tween::PunchScale(Target, Vec3(1), 1, 2, 0.5f);
    RunFrames(15);
    EXPECT_NEAR(Target.LocalScale().x, 2, 0.01);
    RunSeconds(1);
    EXPECT_EQ(Target.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, AShakeSwingsToEachSideInTurnAndDiesAwayOnlyIfAsked) {
    EngineRandom::Seed(11);
    // Eight swings a second for 1.25 s: each of the ten ends on an eighth frame of 1/64 s.
    const auto swings = [&](float randomness, bool fadeOut) {
        Target.SetLocalEulerAngles(Vec3(0));
        Tween::ShakeRotation(Target, Axis::Forward * 40.0f, 1.25f, 8, randomness, fadeOut);
        std::vector<float> ends;
        for (int swing = 0; swing < 10; ++swing) {
            RunFrames(8, 1 / 64.0f);
            // Brings the angle into -180 to 180, so that a swing to the other side reads as -40
            // and not as 320.
            ends.push_back(std::remainder(Target.LocalEulerAngles().z, 360.0f));
        }
        return ends;
    };
    const auto side = [](int swing) { return swing % 2 == 0 ? 1.0f : -1.0f; };

    const std::vector<float> steady = swings(0, false);
    for (int swing = 0; swing < 9; ++swing)
        EXPECT_NEAR(steady[swing], 40 * side(swing), 0.05) << swing;
    EXPECT_NEAR(steady[9], 0, 0.001) << "it ends where it began";

    // The strength falls by a ninth of 40 with each swing: the first still reaches 40, the ninth
    // 40/9, and the tenth returns to rest.
    const std::vector<float> fading = swings(0, true);
    EXPECT_NEAR(fading[0], 40, 0.05);
    EXPECT_NEAR(fading[8], 40.0f / 9, 0.05);

    // The least reach has to fall clearly below 40, or the randomness would have had no effect.
    // The fixed seed makes the swings the same on every run.
    const std::vector<float> random = swings(90, false);
    float least = 40;
    for (int swing = 0; swing < 9; ++swing) {
        EXPECT_GE(random[swing] * side(swing), -0.001) << "a quarter turn off the line keeps to the far side";
        EXPECT_LE(std::abs(random[swing]), 40.001) << swing;
        least = std::min(least, std::abs(random[swing]));
    }
    EXPECT_LT(least, 39) << "every swing reached the full strength";
    EXPECT_NEAR(random[9], 0, 0.001);
}

} // namespace
} // namespace VORN
