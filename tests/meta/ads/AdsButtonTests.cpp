/*
 * Follows one ad button from being offline, through a cancelled video, to the daily cap. State
 * changes and rewards are gathered through its two events.
 */
#include "engine/assets/Assets.h"
#include "game_support/AlwaysOnline.h"
#include "game_support/GameTest.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "records/AppCore.h"
#include "records/profile/SettingsModel.h"

namespace VORN::Tarnox {
namespace {

using AdsButton = GameTest;

TEST_F(AdsButton, RecoversOnlinePaysForWholeVideosOnlyAndHidesAtTheCap) {
    LaunchReturning();
    Play("wait-view ui_main_menu_view");
    const Ref<AdsButtonWidget> button = Instantiate(Assets::Load<AdsButtonWidget>("ui_ads_button"));
    AdVisualState state{};
    int rewards = 0;
    // Subscribed before Initialize, so that the state set there is caught too.
    button->OnStateChanged.Add(this, [&](AdVisualState shown) { state = shown; });
    button->OnWatchedAdSuccess.Add(this, [&] { ++rewards; });
    const auto placement = AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::FreeCoinsID);
    button->Initialize(placement, Ads::RequestType::Single);
    EXPECT_EQ(state, AdVisualState::Failure);

    // Going online is enough to make the button active; it is not initialized a second time.
    AlwaysOnline::Install();
    EXPECT_EQ(state, AdVisualState::Active);

    button->FakeClick();
    Play("wait 2\ntap CloseAd\nwait 3");
    EXPECT_EQ(rewards, 0);

    // The cancelled video did not use up a view, since as many whole ones as the cap allows still
    // pay.
    for (int view = 1; view <= placement->DailyCap; ++view) {
        button->FakeClick();
        Play("wait 6");
        // Sound effects are held back while the video is open and return once it has ended.
        EXPECT_FALSE(Profile().Settings->ShouldPlaySFX());
        Play("tap FinishAd\nwait 1");
        EXPECT_TRUE(Profile().Settings->ShouldPlaySFX());
        EXPECT_EQ(rewards, view);
    }
    EXPECT_EQ(state, AdVisualState::Hidden);
}

} // namespace
} // namespace VORN::Tarnox
