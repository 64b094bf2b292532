/*
 * Drives the event coins bar on the home screen of a started game and checks its countdown colour
 * and when it shows and hides. Start sets the clock, launches, lets the start-up finish and keeps
 * the bar in _bar, so a test calls it before touching anything else. The season is reached through
 * its manager, and coin flights are handed straight to the listener that moves the bar.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game_support/GameTest.h"
#include "meta/events/EventCoinsMiniBar.h"
#include "meta/events/season/FlyingEventCoinsListener.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "ui/flying/FlyingSprite.h"
#include "ui/flying/FlyingSpriteOperation.h"

namespace VORN::Tarnox {
namespace {

/// A returning player on the home screen at some time of the shipped data's first season, which ends on
/// 2027-01-11T00:00 (the next begins then).
class EventCoins : public GameTest {
protected:
    void Start(DateTime clock) {
        StartClock = clock;
        LaunchReturning();
        FinishStartUp();
        Game->Frames(30);
        ASSERT_TRUE(Season() && Season()->Data);
        _bar = Scene::FindComponent<EventCoinsMiniBar>(true);
        ASSERT_TRUE(_bar);
    }

    static const Shared<SeasonHunt>& Season() { return AppManagers::SeasonHunt().CurrentSeasonHunt; }
    Color TimerColor() const { return _bar->GetTransform().Find("Timer")->Owner().GetComponent<Image>()->GetColor(); }
    float Alpha() const { return _bar->Owner().GetComponent<CanvasGroup>()->Alpha; }

    Ref<EventCoinsMiniBar> _bar;
};

struct Warning {
    DateTime Clock;
    bool Red;
};

class EventCoinsWarning : public EventCoins, public testing::WithParamInterface<Warning> {};

// The countdown turns red within the season's last 48 hours.
TEST_P(EventCoinsWarning, TheCountdownTurnsRedInTheSeasonsLastTwoDays) {
    Start(GetParam().Clock);
    // Taken before Init, so the case outside the last 48 hours can show that Init leaves the
    // colour as it was.
    const Color normal = TimerColor();
    _bar->Init();
    EXPECT_EQ(TimerColor().r > 0.9f && TimerColor().g < 0.4f, GetParam().Red);
    if (!GetParam().Red)
        EXPECT_EQ(TimerColor(), normal);
}

// The season ends at 00:00 on January 11, so red begins at 00:00 on January 9: 23:00 on the 8th
// leaves 49 hours, 01:00 on the 9th leaves 47.
INSTANTIATE_TEST_SUITE_P(, EventCoinsWarning,
                         testing::Values(Warning{{2027, 1, 8, 23, 0, 0, DateTimeKind::Utc}, false},
                                         Warning{{2027, 1, 9, 1, 0, 0, DateTimeKind::Utc}, true}),
                         [](const auto& info) { return info.param.Red ? "At47Hours" : "At49Hours"; });

TEST_F(EventCoins, AnEndedSeasonLeavesTheBarInvisible) {
    Start({2026, 12, 30, 10, 0, 0, DateTimeKind::Utc});
    // Shown first, so the zero alpha below comes from Init on the expired season and not from a
    // bar that was hidden anyway.
    _bar->ShowImmediate();
    Season()->IsExpired = true;
    _bar->Init();
    EXPECT_EQ(Alpha(), 0);
}

// Event coins flying in drop the bar down; it goes up 0.8 s after the last has landed, however they overlap.
TEST_F(EventCoins, TheBarStaysDownUntilTheLastFlightHasLanded) {
    Start({2026, 12, 30, 10, 0, 0, DateTimeKind::Utc});
    const Ref<FlyingEventCoinsListener> listener = Scene::FindComponent<FlyingEventCoinsListener>();
    ASSERT_TRUE(listener) << "the top bar is shown";
    const auto fly = [&] {
        auto flight = New<FlyingSpriteOperation>();
        flight->RewardItem = RewardItemData(RewardType::Currency, "EventCoins", 20);
        listener->HandleOperationAdded(*flight);
        return flight;
    };
    const auto land = [](const Shared<FlyingSpriteOperation>& flight) { flight->OnOperationCompleted.Raise(flight); };
    const float up = _bar->GetRectTransform().AnchoredPosition().y;

    const auto first = fly();
    Game->Frames(30);
    EXPECT_EQ(Alpha(), 1);
    land(first);
    Game->Frames(30);
    const auto second = fly();
    land(second);
    // The first landing is 0.5 s old here. After these 40 frames it is 1.17 s old, so a bar still
    // timed by the first flight would already be going up.
    Game->Frames(40);
    EXPECT_EQ(Alpha(), 1) << "0.67 s after the second landed";
    EXPECT_LT(_bar->GetRectTransform().AnchoredPosition().y, up);
    Game->Frames(40);
    EXPECT_EQ(Alpha(), 0) << "gone up 0.8 s after it, then hidden";
}

} // namespace
} // namespace VORN::Tarnox
