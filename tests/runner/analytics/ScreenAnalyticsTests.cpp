/*
 * Checks the "screen_shown" reports that follow the player from view to view. Each report names
 * the new screen, the one before it and the time spent there. The tests move either through the
 * real interface or by calling the navigation controller directly, then collect the reports that
 * have not been looked at yet. Collecting marks them as taken, so each check covers only what
 * happened since the previous one.
 */
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "engine/scene/Scene.h"
#include "game_support/GameTest.h"
#include "runner/analytics/AnalyticsNavigationController.h"
#include "ui/navigation/NavigationContext.h"

namespace VORN::Tarnox {
namespace {

using namespace testing;

/// "next previous time", for each "screen_shown" that the game logged since the last call.
class ScreenAnalytics : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nframes 10");
        _controller = Scene::FindComponent<AnalyticsNavigationController>();
        // Navigate and the tab calls go through this reference, so a missing controller must stop
        // the test here.
        ASSERT_TRUE(_controller);
    }
    void TearDown() override { Game.reset(); }

    struct Shown {
        std::string Next, Previous;
        // Starts at -1 so that a report without a time can be told from one that gives 0.
        int64_t Milliseconds = -1;
    };
    std::vector<Shown> TakeShown() {
        std::vector<Shown> shown;
        for (Driver::SentEvent& event : Game->SentEvents) {
            // The name is compared first, so events of other kinds are not marked. The exchange
            // sets the mark and returns its old value, which skips reports already taken.
            if (event.Name != "screen_shown" || std::exchange(event.Checked, true))
                continue;
            Shown& each = shown.emplace_back();
            for (const Platform::AnalyticsParameter& parameter : event.Parameters) {
                // std::get throws if the parameter holds another type, so a time sent as text
                // would fail the test.
                if (parameter.Name == "next_screen")
                    each.Next = std::get<std::string>(parameter.Value);
                else if (parameter.Name == "previous_screen")
                    each.Previous = std::get<std::string>(parameter.Value);
                else if (parameter.Name == "previous_screen_time_msec")
                    each.Milliseconds = std::get<int64_t>(parameter.Value);
            }
        }
        return shown;
    }
    // Tells the controller of a view without opening it.
    void Navigate(const char* view) { _controller->HandleNavigatedToView(New<NavigationContext>(view)); }

    Ref<AnalyticsNavigationController> _controller;
};

TEST_F(ScreenAnalytics, EachScreenReportsTheOneBeforeAndTheTimeSpentOnItLeavingOutUntrackedScreens) {
    // Reaching the menu has already sent one report, with no previous screen and a time of 0.
    std::vector<Shown> shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Next, "ui_main_menu_view");
    EXPECT_EQ(shown[0].Previous, "");
    EXPECT_EQ(shown[0].Milliseconds, 0);

    Play("open ui_settings_view\nwait 3");
    // Two seconds on a screen off the list count for nothing, and coming back to the same screen sends nothing.
    Navigate("ui_empty_view");
    Game->Frames(2 * Driver::FramesPerSecond);
    Navigate("ui_settings_view");
    Play("back\nwait-view ui_main_menu_view");
    shown = TakeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Next, "ui_settings_view");
    EXPECT_EQ(shown[1].Next, "ui_main_menu_view");
    EXPECT_EQ(shown[1].Previous, "ui_settings_view");
    // The three seconds waited and the moves around them fit this range. Counting the two seconds
    // on ui_empty_view as well would give at least 5000.
    EXPECT_THAT(shown[1].Milliseconds, AllOf(Ge(2900), Le(3600)));

    // A tab on the list is "view.tab"; another tab stops the clock and sends nothing.
    _controller->HandleNavigationToTab({"ui_end_run_view", "top_run"});
    _controller->HandleNavigationToTab({"ui_end_run_view", "boosts"});
    _controller->HandleNavigationToTab({"ui_end_run_view", "leaderboards"});
    shown = TakeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Next, "ui_end_run_view.top_run");
    EXPECT_EQ(shown[0].Previous, "ui_main_menu_view");
    EXPECT_EQ(shown[1].Next, "ui_end_run_view.leaderboards");
    // The "boosts" tab in between leaves no trace: the previous screen is the last tracked one.
    EXPECT_EQ(shown[1].Previous, "ui_end_run_view.top_run");
}

TEST_F(ScreenAnalytics, PublishedDataCanTurnTheReportsOff) {
    // Drops the report sent on reaching the menu, which would otherwise make the final check fail.
    TakeShown();
    // Changed while the game is running, so the setting has to be obeyed at navigation time and
    // not just at launch.
    GameDataManager::Instance().General()->TrackScreenShownEvent = false;
    Play("open ui_settings_view\nwait 1\nback\nwait-view ui_main_menu_view");
    EXPECT_THAT(TakeShown(), IsEmpty());
}

TEST(ScreenNames, AreTheViewAloneOrTheViewAndItsTab) {
    // Without a view there is no name, even when a tab is given.
    EXPECT_EQ(AnalyticsNavigationController::ScreenName("", "top_run"), "");
    EXPECT_EQ(AnalyticsNavigationController::ScreenName("ui_end_run_view", ""), "ui_end_run_view");
    EXPECT_EQ(AnalyticsNavigationController::ScreenName("ui_end_run_view", "top_run"), "ui_end_run_view.top_run");
}

} // namespace
} // namespace VORN::Tarnox
