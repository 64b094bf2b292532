/*
 * Drives the static TimeScaleController by hand with chosen time steps and reads the outcome from
 * the global Time::TimeScale. Both are shared state, so the two tests set their own starting point
 * and end with Reset, which puts the scale back to 1.
 */
#include "core/Time.h"
#include "runner/session/TimeScaleController.h"

#include <gtest/gtest.h>

namespace VORN::Tarnox {
namespace {

TEST(TimeScale, AChangeRunsItsCourseStandsStillWhilePausedAndCallsBackOnce) {
    Time::TimeScale = 1;
    TimeScaleController::Start();
    int calls = 0;
    TimeScaleController::StartScaling(0.5f, 2, [&] { ++calls; });
    // One of two seconds is half the way from 1 to 0.5, hence 0.75.
    TimeScaleController::Update(1);
    EXPECT_FLOAT_EQ(Time::TimeScale, 0.75f);

    TimeScaleController::Pause();
    TimeScaleController::Update(5);
    EXPECT_EQ(Time::TimeScale, 0);
    TimeScaleController::Resume();
    EXPECT_EQ(Time::TimeScale, 1) << "A resume returns to the last settled scale";

    TimeScaleController::Update(1);
    // The first update already completes the two seconds; this surplus one must not call back
    // again.
    TimeScaleController::Update(1);
    EXPECT_FLOAT_EQ(Time::TimeScale, 0.5f);
    EXPECT_EQ(calls, 1);

    TimeScaleController::Pause();
    TimeScaleController::Resume();
    EXPECT_FLOAT_EQ(Time::TimeScale, 0.5f);
    TimeScaleController::Reset();
    EXPECT_EQ(Time::TimeScale, 1);
}

TEST(TimeScale, AChangeWithoutDurationSettlesAtTheNextUpdate) {
    TimeScaleController::Reset();
    bool called = false;
    TimeScaleController::StartScaling(2, 0, [&] { called = true; });
    TimeScaleController::Update(0);
    EXPECT_EQ(Time::TimeScale, 2);
    EXPECT_TRUE(called);
    TimeScaleController::Reset();
}

} // namespace
} // namespace VORN::Tarnox
