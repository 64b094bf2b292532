/*
 * Plays the calendar popup in the running game with short scripts of taps and waits, then compares
 * the components in the scene with the calendar and the wallet behind them. The constructor opens
 * the popup, so each test begins with it on screen. A script holds one command per line, and a
 * view is waited for before its parts are looked up or tapped.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game_support/GameTest.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/calendars/screens/CalendarPopupSlice.h"
#include "meta/events/calendars/screens/ClaimMissedRewardSlice.h"
#include "meta/events/season/SkinnedRewardWidgetColorReceiver.h"
#include "records/economy/WalletModel.h"
#include "records/events/CalendarInstanceData.h"
#include "records/events/CalendarModel.h"
#include "records/events/CalendarRewardStateData.h"
#include "ui/schemas/SkinRewardColorData.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

/// The shipped weekly calendars, on a Tuesday: Monday's day is missed, Tuesday's is today's gift.
class CalendarScreens : public GameTest {
protected:
    CalendarScreens() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nframes 10\ntap CalendarButton\nwait-view ui_calendar_popup_view\nframes 20");
    }
    static int Keys() { return Profile().Wallet->GetCurrency(CurrencyType::Keys); }
    static Shared<CalendarInstanceData> Active() { return AppManagers::Calendars().GetActiveCalendar(); }
    // Indexes start at 0 while the scene's names start at 1, so Day2 in a script is Status(1).
    static CalendarRewardStatus Status(int index) { return Active()->DailyRewardStates.at(index)->Status; }
};

TEST_F(CalendarScreens, TheGridLeansTheTooltipsOfItsOuterColumnsInwards) {
    const Ref<CalendarPopupSlice> popup = Scene::FindComponent<CalendarPopupSlice>();
    ASSERT_TRUE(popup);
    const auto& days = popup->Days();
    ASSERT_EQ(days.size(), 7u);
    // Pairs of leftmost and rightmost. The grid has four columns: day 4 closes the first row and
    // day 5 opens the second, where day 7 is only third and so touches neither edge.
    std::vector<std::pair<bool, bool>> sides;
    for (const auto& day : days)
        sides.emplace_back(day->IsLeftmost(), day->IsRightmost());
    using P = std::pair<bool, bool>;
    EXPECT_THAT(sides, testing::ElementsAre(P{true, false}, P{false, false}, P{false, false}, P{false, true},
                                            P{true, false}, P{false, false}, P{false, false}));
    EXPECT_EQ(days[6]->GetTooltipText(), "The best gift waits for the last day") << "day 7 is special";
    EXPECT_EQ(days[0]->GetTooltipText(), "") << "a missed day waits to be claimed";
}

TEST_F(CalendarScreens, EachDayWearsTheSkinOfItsStateThroughItsLabelReceiverAndOverlay) {
    const auto& days = Scene::FindComponent<CalendarPopupSlice>()->Days();
    ASSERT_EQ(days.size(), 7u);
    // Reads the colour from the image on the day's Card child, so it checks what is painted and
    // not just which skin was chosen.
    const auto card = [&](int day) {
        return days[day]->GetTransform().Find("Card")->Owner().GetComponent<Image>()->GetColor();
    };
    // Monday's missed day, Tuesday's gift and a later, locked day, as the schema paints them.
    EXPECT_EQ(card(0), *Color::TryParseHtml("#FF6B57"));
    EXPECT_EQ(card(1), *Color::TryParseHtml("#FFC531"));
    EXPECT_EQ(card(3), *Color::TryParseHtml("#DDF5F4"));
    const Ref<SkinnedRewardWidgetColorReceiver> locked = days[3]->GetComponent<SkinnedRewardWidgetColorReceiver>();
    ASSERT_TRUE(locked && locked->Applied());
    EXPECT_EQ(locked->Applied()->OverlayColor, *Color::TryParseHtml("#1F254430"));
}

TEST_F(CalendarScreens, TodaysGiftPaysAtOnceAndAMissedDayIsChargedOnceForTwoTaps) {
    // The reward view follows the tap directly, with no payment view in between.
    Play("expect-text CLAIM\ntap Day2\nwait-view ui_get_single_reward_view\nwait 1.5\ntap OkButton\n"
         "wait-view ui_calendar_popup_view\nframes 10");
    EXPECT_EQ(Status(1), CalendarRewardStatus::Claimed);
    EXPECT_EQ(Status(0), CalendarRewardStatus::Unclaimed);
    // Read after today's gift is collected, so that the difference below comes from the missed day
    // alone.
    const int keys = Keys();
    Play("tap Day1\nwait-view ui_claim_calendar_reward_view\nframes 20");
    const Ref<ClaimMissedRewardSlice> late = Scene::FindComponent<ClaimMissedRewardSlice>();
    ASSERT_TRUE(late);
    // Called directly, twice in a row with no frame between, as two taps would arrive before the
    // view can close. Only the first may take the 2 keys.
    late->HandleTryPayWithCurrency();
    late->HandleTryPayWithCurrency();
    EXPECT_EQ(Keys(), keys - 2) << "the second tap finds the day claimed";
    EXPECT_EQ(Status(0), CalendarRewardStatus::Claimed);
    Play("wait-view ui_get_single_reward_view\nwait 1.5\ntap OkButton\nwait-view ui_calendar_popup_view\nframes 10");
    // Today's gift and Monday's late claim both count towards the five.
    Play("expect-text 2/5");
}

TEST_F(CalendarScreens, TooFewKeysAsksForTheMissingOnesAndPaysNothing) {
    // One key is below the price of two, so the payment has to be refused before anything is taken
    // or claimed.
    Play("set-currency Keys 1\ntap Day1\nwait-view ui_claim_calendar_reward_view\nframes 20\ntap Pay\nframes 30");
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(Status(0), CalendarRewardStatus::Unclaimed);
}

TEST_F(CalendarScreens, ACompletedCalendarShowsItsCompletedStateAfterTwoAndAHalfSeconds) {
    const Shared<CalendarInstanceData> week = Active();
    // The statuses are set on the instance instead of claimed through the manager, which brings
    // the week to its end without a visit to each reward view. The popup is then told to refresh.
    for (int day = 0; day < std::ssize(week->DailyRewardStates); ++day)
        week->SetRegularRewardStatus(day, CalendarRewardStatus::Claimed);
    week->SetMegaRewardStatus(CalendarRewardStatus::Claimed);
    const Ref<CalendarPopupSlice> popup = Scene::FindComponent<CalendarPopupSlice>();
    ASSERT_TRUE(popup);
    popup->Refresh(false);
    // The checks fall at about 2.3 and 2.7 seconds, on either side of the two and a half.
    Play("wait 2.3\nexpect-hidden Completed");
    Play("wait 0.4\nexpect-text All claimed! See you next week");
}

TEST_F(CalendarScreens, TheOpenPopupClosesOnceTheWeekIsOver) {
    // Sunday night, a minute before the end; then past it.
    Play("advance-clock 133.9\nframes 70\nexpect-text Login Calendar");
    // Nothing is tapped here: the open popup has to notice the end by itself and give way to the
    // main menu.
    Play("advance-clock 0.1\nframes 70\nwait-view ui_main_menu_view 3");
}

} // namespace
} // namespace VORN::Tarnox
