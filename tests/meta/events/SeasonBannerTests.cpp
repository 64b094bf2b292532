/*
 * Plays the real game to the home screen on a season's first day, unlocks a tier by adding tokens
 * and waits for the banner that announces it.
 */
#include "engine/scene/Scene.h"
#include "game_support/GameTest.h"
#include "meta/events/SeasonHuntRewardDropdown.h"
#include "meta/events/season/SeasonHuntManager.h"

namespace VORN::Tarnox {
namespace {

using testing::HasSubstr;

/// A returning player on the first day of the shipped data's first season.
class SeasonBanner : public GameTest {
protected:
    void SetUp() override {
        // The clock is set before the launch, so the game already starts inside the season and
        // shows its welcome popup, which is closed next.
        StartClock = DateTime{2026, 12, 28, 10, 0, 0, DateTimeKind::Utc};
        LaunchReturning();
        Play("wait-view ui_welcome_city_popup_view\nback\nwait-view ui_main_menu_view\nframes 30"); // Past the season's
                                                                                                    // welcome.
    }

    // Advances one frame at a time and returns the banner on the first frame that has it, or null
    // once the given seconds of game time are over.
    Ref<SeasonHuntRewardDropdown> WaitForBanner(int seconds) {
        for (int frame = 0; frame < seconds * Driver::FramesPerSecond; ++frame) {
            Game->Frames(1);
            if (const Ref<SeasonHuntRewardDropdown> banner = Scene::FindComponent<SeasonHuntRewardDropdown>())
                return banner;
        }
        return nullptr;
    }
};

TEST_F(SeasonBanner, EachTierUnlockedByTokensDropsTheSeasonsBanner) {
    SeasonHuntManager& season = AppManagers::SeasonHunt();
    ASSERT_TRUE(season.CurrentSeasonHunt && season.CurrentSeasonHunt->Data);
    season.ClaimTierRewards(season.CurrentSeasonHunt->Tiers.at(0), false);
    // With the gift at 0 tokens claimed, 10 tokens are just enough for the next tier.
    season.AddSeasonTokens(10, false);
    const Ref<SeasonHuntRewardDropdown> banner = WaitForBanner(30);
    ASSERT_TRUE(banner);
    Game->Frames(Driver::FramesPerSecond);
    EXPECT_THAT(Game->Tree(), HasSubstr("You unlocked a season reward!"));
}

} // namespace
} // namespace VORN::Tarnox
