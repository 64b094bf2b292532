/*
 * Grants single rewards and follows their screen through its states, from Default to Shown, at set
 * times after it took the reward. Open waits for the screen and resets the frame count, and At
 * then moves on to a time counted from there, so Open has to come first. Other tests cover the
 * multiplier paid for by an ad, the celebration view and opening that view with no reward.
 * Balances are compared with the coins held before the grant.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/signals/EventChannel.h"
#include "game_support/AlwaysOnline.h"
#include "game_support/GameTest.h"
#include "meta/menus/rewards/GetSingleRewardSlice.h"
#include "records/economy/WalletModel.h"
#include "ui/navigation/SliceManager.h"

namespace VORN::Tarnox {
namespace {

using State = GetSingleRewardSlice::RewardState;

class SingleReward : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        AlwaysOnline::Install(); // Ads are offered only while online.
        Play("wait-view ui_main_menu_view\nframes 30");
        // Read before the test grants anything, so the checks hold whatever the launched profile
        // owns.
        coinsBefore = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    }

    Ref<GetSingleRewardSlice> Screen() const { return Scene::FindComponent<GetSingleRewardSlice>(); }

    /// The text of the first shown label of that name on the screen, or "" when there is none.
    std::string Shown(std::string_view name) const {
        // Uses the screen without a check, so it may be called only while one is open.
        for (const Ref<TextLabel>& label : Screen()->GetComponentsInChildren<TextLabel>())
            if (label->Owner().Name() == name && label->Owner().ActiveInHierarchy())
                return std::string(label->Text());
        return "";
    }

    /// Runs frames up to `seconds` after the screen took the reward.
    void At(double seconds) {
        // Takes a time since Open, not a length: At(0.3) and then At(0.7) runs only the 0.4 s
        // between them. The totals are rounded, not the differences, so rounding does not add up.
        // Times must rise within a test.
        Game->Frames(static_cast<int>(std::lround(seconds * Driver::FramesPerSecond)) - frames);
        frames = static_cast<int>(std::lround(seconds * Driver::FramesPerSecond));
    }

    /// The screen's clock starts in the frame that it takes the reward; the times below count from there.
    void Open(const std::string& grant) {
        Play("grant " + grant);
        Game->WaitUntil("the reward screen", [this] { return Screen() && Screen()->State() == State::Default; });
        frames = 0;
    }

    int coinsBefore = 0;
    int frames = 0;
};

TEST_F(SingleReward, TapsWaitHalfASecondAndATapShowsTheDetailsAtOnce) {
    Open("Currency Coins 500");
    At(0.3);
    Play("tap OkButton");
    EXPECT_EQ(Screen()->State(), State::Default);
    EXPECT_EQ(Shown("Text"), "");
    EXPECT_EQ(Shown("Amount"), Format("{0}", coinsBefore)); // The balance holds while the coin comes in.

    // The same tap that did nothing at 0.3 s counts at 0.7 s. It only brings the details forward:
    // another at 0.8 s does not close the screen, and the one after 1.1 s does.
    At(0.7);
    Play("tap OkButton");
    EXPECT_EQ(Screen()->State(), State::SpeedUp);
    EXPECT_EQ(Shown("Text"), "Coins ×500");
    // The wallet already holds the full amount here; only the label lagged behind.
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coinsBefore + 500);

    At(0.8);
    Play("tap OkButton");
    EXPECT_EQ(Screen()->State(), State::SpeedUp);
    At(1.1);
    EXPECT_EQ(Screen()->State(), State::Shown);
    Play("tap OkButton\nwait-view ui_main_menu_view");
}

TEST_F(SingleReward, UntouchedTheDetailsComeAtOneSecondAndTheScreenClosesFromOnePointThree) {
    Open("Currency Keys 3");
    At(0.95);
    EXPECT_EQ(Shown("Text"), "");
    At(1.05);
    EXPECT_EQ(Shown("Text"), "Keys ×3");
    EXPECT_EQ(Screen()->State(), State::Showing);
    At(1.35);
    EXPECT_EQ(Screen()->State(), State::Shown);
    Play("back\nwait-view ui_main_menu_view");
}

TEST_F(SingleReward, TheTriplerPaysTheRestOnceAndShowsTheMultipliedDetails) {
    // The last number is the multiplier, so the button offers 500 × 3 = 1500. 500 is already paid,
    // and watching the ad adds the other 1000. The balance is checked again after closing, as a
    // second payment could come then.
    Open("Currency Coins 500 3");
    Play("wait 1.2");
    EXPECT_EQ(Shown("Label"), "Get 1500");
    Play("tap MultiplyButton\nwait 5.5\ntap FinishAd\nwait 1");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coinsBefore + 1500);
    EXPECT_EQ(Shown("MultipliedText"), "Coins ×1,500");
    Play("tap OkButton\nwait-view ui_main_menu_view\nwait 1");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coinsBefore + 1500);
}

TEST_F(SingleReward, AMultiplierThatTheAchievementsRaiseIsCheeredAndEachTapThatCountsRings) {
    int rings = 0;
    const auto tap = Assets::Load<EventChannel>("PlayCelebrationTapAudioEvent");
    // The listener refers to a local variable, so it has to be removed before the test returns;
    // the channel is a loaded asset and may live longer.
    tap->AddListener(this, [&rings] { ++rings; });
    Play("grant ScoreMultiplier permanent_score_multiplier 1 0 AchievementsScreen\nwait-view ui_celebration_view");
    Play("tap Continue"); // Too soon.
    Play("wait 0.6\ntap Continue");
    EXPECT_EQ(Shown("Text"), "Score multiplier up!");
    Play("wait 0.5\ntap Continue\nwait-view ui_main_menu_view");
    // Three taps were made, and the one that came too soon rang nothing.
    EXPECT_EQ(rings, 2);
    tap->RemoveListeners(this);
}

TEST_F(SingleReward, OpenedWithoutARewardItShowsNothingAndATapStillClosesIt) {
    Play(
        "open ui_celebration_view\nwait-view ui_celebration_view\nwait 0.6\ntap Continue\nwait-view ui_main_menu_view");
}

} // namespace
} // namespace VORN::Tarnox
