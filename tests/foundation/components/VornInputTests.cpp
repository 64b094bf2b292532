/*
 * Pointer and swipe events are queued on Input and played frame by frame, and the gestures that
 * VornInput reports land in Seen in order of arrival. Each test then compares Seen with the
 * expected list.
 */
#include "foundation/input/VornInput.h"
#include "platform/Input.h"
#include "support/EngineTest.h"

namespace VORN {
namespace {

using enum GestureInputType;
using testing::ElementsAre;

struct Gestures : EngineTest {
    Gestures() {
        Input::Reset();
        Spawn("Camera: {isMain: true}");
        VornInput::Instance()->OnGestureInput.Add([this](GestureInputType gesture) { Seen.push_back(gesture); });
        RunSeconds(1);
    }

    static void Play() {
        while (Input::HasQueuedEvents()) {
            Input::BeginFrame();
            RunFrames();
        }
        // Begins one more input frame once the queue is empty, so that a later RunSeconds does not
        // run on the last played one.
        Input::BeginFrame();
    }

    static void Click(Vec2 position = Center) {
        Input::QueuePointerDown(position);
        Input::QueuePointerUp(position);
        Play();
    }

    static constexpr Vec2 Center{270, 480};
    std::vector<GestureInputType> Seen;
};

TEST_F(Gestures, ADragIsReportedOnceBeforeRelease) {
    Input::QueuePointerDown(Center);
    Input::QueuePointerMove(Center + Vec2(5, 5));
    Play();
    EXPECT_TRUE(Seen.empty());
    // An offset of (5, 5) is too short for a drag. (100, 100) is long enough, and this even
    // diagonal counts as Up.
    Input::QueuePointerMove(Center + Vec2(100, 100));
    Play();
    EXPECT_THAT(Seen, ElementsAre(Up));

    // The press has already given its gesture, so a long move to the left adds no second one.
    Input::QueuePointerMove(Center - Vec2(200, 0));
    Input::QueuePointerUp(Center);
    Play();
    EXPECT_THAT(Seen, ElementsAre(Up));
}

TEST_F(Gestures, KeysSwipe) {
    for (const auto direction :
         {SwipeDirection::Left, SwipeDirection::Right, SwipeDirection::Up, SwipeDirection::Down}) {
        Input::QueueSwipe(direction);
        Play();
    }
    EXPECT_THAT(Seen, ElementsAre(Left, Right, Up, Down));
}

TEST_F(Gestures, QuickTapsPairUp) {
    for (int i = 0; i < 4; ++i) {
        Click();
    }
    // Four quick clicks give two DoubleTaps, not three, because a click that closes a pair does
    // not open the next. The pause keeps the fifth click out of a pair.
    RunSeconds(0.4f);
    Click();
    EXPECT_THAT(Seen, ElementsAre(SingleTap, DelayedSingleTap, SingleTap, DoubleTap, SingleTap, SingleTap, DoubleTap,
                                  SingleTap, DelayedSingleTap));
}

TEST_F(Gestures, AnExclusiveGestureHidesTheOthers) {
    // This also hides the SingleTap that each click would otherwise report.
    VornInput::Instance()->SetExclusiveInput(DoubleTap);
    Input::QueueSwipe(SwipeDirection::Left);
    Play();
    Click();
    Click();
    EXPECT_THAT(Seen, ElementsAre(DoubleTap));
}

TEST_F(Gestures, AClickOnTheUIIsNoTap) {
    Spawn("{rect: fill, Canvas: , children: {Panel: {rect: fill, Image: }}}");
    RunFrames();
    Click();
    EXPECT_TRUE(Seen.empty());
}

} // namespace
} // namespace VORN
