#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/input/EventSystem.h"
#include "game_support/GameTest.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/hunts/screens/HuntsSlice.h"
#include "meta/events/hunts/screens/WordHuntWidgets.h"
#include "records/events/WordHuntModel.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

TEST(WordHuntDayWidgets, TodayIsTheStreakOrTheDayJustDoneAndTheLastDayIsCollectedOnlyWhenDoneOnIt) {
    struct Case {
        int Streak;
        bool Done;
        std::string Expected; ///< A day each: c collected, T today, t today and collected, . neither.
    };
    const Case cases[] = {
        {0, false, "T......"}, {3, false, "cccT..."}, {3, true, "cct...."},
        {7, true, "cccccct"},  {6, false, "ccccccT"}, {12, false, "ccccccT"},
    };
    for (const Case& test : cases) {
        std::string shown;
        for (const WordHuntDayStatus day : WordHuntDayStatuses(7, test.Streak, test.Done))
            shown += day.Current ? (day.Collected ? 't' : 'T') : (day.Collected ? 'c' : '.');
        EXPECT_EQ(shown, test.Expected) << "streak " << test.Streak << (test.Done ? ", done today" : "");
    }
    EXPECT_TRUE(WordHuntDayStatuses(0, 3, false).empty());
}

TEST(WordHuntWord, CollectedLettersTakeThePickedColourAndAnIndexOutsideTheWordIsClamped) {
    const Color sun{1, 0, 0, 1}, blue{0, 0, 1, 1};
    EXPECT_EQ(WordHuntStateWidget::WordProgressText("train", 2, sun, blue),
              "<color=#0000FFFF><color=#FF0000FF>tr</color>ain</color>");
    EXPECT_EQ(WordHuntStateWidget::WordProgressText("train", 9, sun, blue),
              "<color=#0000FFFF><color=#FF0000FF>train</color></color>");
    EXPECT_EQ(WordHuntStateWidget::WordProgressText("train", -1, sun, blue),
              "<color=#0000FFFF><color=#FF0000FF></color>train</color>");
}

/// The returning player on the tests' Tuesday, with a streak of three and two letters of today's word.
class HuntScreens : public GameTest {
protected:
    HuntScreens() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nframes 10");
        WordHuntModel& hunt = *Profile().WordHunt;
        hunt.CurrentStreak = 3;
        hunt.CurrentLetterIndex = 2;
    }
    /// Of the visible label of that name.
    static std::string TextOf(std::string_view name) {
        for (const VisibleObject& object : EventSystem::VisibleObjects()) {
            if (object.Name == name)
                return object.Text;
        }
        return "(none)";
    }
    static bool Shows(const Component& widget, std::string_view child) {
        return widget.GetTransform().Find(child)->Owner().ActiveSelf();
    }
};

TEST_F(HuntScreens, TheHomeButtonOpensTheWordHuntWithTodaysProgressAndSevenDays) {
    const std::string word = AppManagers::WordHunt().CurrentWord();
    ASSERT_GT(word.size(), 2u);
    Play("tap HuntsButton\nwait-view ui_season_hunt_view\nframes 10");
    const Ref<HuntsSlice> slice = Scene::FindComponent<HuntsSlice>();
    ASSERT_TRUE(slice);
    EXPECT_FALSE(slice->HasSeasonTab());
    EXPECT_THAT(TextOf("Word"),
                testing::HasSubstr("<color=#FFC531FF>" + word.substr(0, 2) + "</color>" + word.substr(2) + "</color>"));
    Play("expect-hidden SeasonTab\nexpect-text Day 1\nexpect-text Day 7+");
    const std::vector<Ref<WordHuntDayRewardWidget>> days = Scene::FindComponents<WordHuntDayRewardWidget>();
    ASSERT_EQ(days.size(), 7u);
    std::string collected, current;
    for (const Ref<WordHuntDayRewardWidget>& day : days) {
        collected += Shows(*day, "Collected") ? 'c' : '.';
        current += Shows(*day, "Current") ? 'T' : '.';
    }
    EXPECT_EQ(collected, "ccc....");
    EXPECT_EQ(current, "...T...");

    Play("tap DailyEventTab\nframes 5\nback\nwait-view ui_main_menu_view");
}

} // namespace
} // namespace VORN::Tarnox
