/*
 * Plays the ad-watching controls in a launched game, through scripted taps and waits, and checks
 * what the player is paid and shown. The fixture brings a returning player to the main menu and
 * then puts the game online. Some tests place a single control and listen to its event; others use
 * the home screen's own button and follow the day's videos through popup and loot boxes. Balances
 * are compared with one taken beforehand, so the starting wallet does not matter.
 */
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/AlwaysOnline.h"
#include "game_support/GameTest.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/ads/controls/DailyKeysAdWatchingControl.h"
#include "meta/ads/controls/FreeCoinsAdWatchingControl.h"
#include "meta/ads/controls/MainMenuAdWatchingControl.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/WalletModel.h"
#include "ui/localization/LocalizationHelper.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The first descendant of that name, depth first.
const Transform* Descendant(const Transform& under, std::string_view name) {
    for (const Transform* child : under.Children()) {
        // A child is tested before its own subtree, and that subtree before the next sibling. The
        // starting transform itself is not considered, and null means that no descendant has the
        // name.
        if (child->Owner().Name() == name)
            return child;
        if (const Transform* found = Descendant(*child, name))
            return found;
    }
    return nullptr;
}

class AdWatchingControls : public GameTest {
protected:
    AdWatchingControls() {
        LaunchReturning();
        // The menu has to be up before the tests look for its controls or tap its buttons.
        Play("wait-view ui_main_menu_view");
        AlwaysOnline::Install();
    }

    /// Makes the control, bound to its own placement.
    template <typename Control>
    Ref<Control> Place(const std::string& templateId) {
        const Ref<Control> control = Instantiate(Assets::Load<Control>(templateId));
        // The control names its own placement, so it must be instantiated before the placement can
        // be looked up.
        control->Initialize(AdPlacementsManager::GetAdPlacementData(control->GetAdPlacementOptionsId()));
        return control;
    }

    /// Watches the control's video to its end.
    void Watch(RewardedAdWatchingControl& control) {
        control.Owner().GetComponentInChildren<AdsButtonWidget>()->FakeClick();
        // The video is left running for 6 before FinishAd is tapped, and the last wait gives the
        // payment time to arrive before the caller checks it.
        Play("wait 6\ntap FinishAd\nwait 1");
    }

    /// Opens the box that a video paid, and comes back to the popup.
    void OpenTheBox() {
        // Two drags are made with a pause between them, and the script then waits for the popup,
        // so the next tap finds it in place.
        Play("wait-view ui_open_lootbox_view\ndrag Touch 0 1\nwait 2\ndrag Touch 0 1\nwait-view "
             "ui_daily_video_popup_view");
    }

    static int Currency(CurrencyType type) { return Profile().Wallet->GetCurrency(type); }
};

TEST_F(AdWatchingControls, FreeCoinsArePaidBeforeTheHostHearsAndOnlyForAWholeVideo) {
    const auto control = Place<FreeCoinsAdWatchingControl>("ui_free_coins_ad_control");
    ASSERT_TRUE(control->Reward);
    EXPECT_EQ(control->Reward->Value, 500);
    const auto shown = control->Owner().GetComponentInChildren<RewardItemWidget>();
    ASSERT_TRUE(shown); // The offer is shown as a reward item.
    EXPECT_EQ(shown->CurrencyValue(), 500);
    const int before = Currency(CurrencyType::Coins);
    std::vector<int> heard;
    // The listener notes the balance at the moment it is called. Finding 500 more there shows that
    // the wallet was paid before the event was raised, which a check after the video could not
    // tell.
    control->OnAdWatchedSuccess.Add(this, [&](const Shared<RewardItemData>& reward) {
        EXPECT_EQ(reward->RewardOrigin, RewardOrigin::RewardedVideo);
        heard.push_back(Currency(CurrencyType::Coins));
    });

    control->Owner().GetComponentInChildren<AdsButtonWidget>()->FakeClick();
    // Closing the video early must pay nothing. It must not raise the event either: the list
    // checked below has exactly one entry, from the second, whole video.
    Play("wait 2\ntap CloseAd\nwait 3");
    EXPECT_EQ(Currency(CurrencyType::Coins), before);

    Watch(*control);
    EXPECT_EQ(heard, std::vector{before + 500});
    EXPECT_EQ(Currency(CurrencyType::Coins), before + 500);
}

TEST_F(AdWatchingControls, DailyKeysCountAsTheDaysVideoAndOfferTheNextPrizeAfter) {
    const auto control = Place<DailyKeysAdWatchingControl>("ui_daily_keys_ad_control");
    ASSERT_TRUE(control->Reward);
    EXPECT_EQ(control->Reward->ID, "Keys");
    EXPECT_EQ(control->Reward->Value, 2);
    std::vector<std::string> texts;
    for (const auto& label : control->Owner().GetComponentsInChildren<TextLabel>(true))
        texts.push_back(label->Text());
    // The amount has to appear in one of the labels as the localized text, not merely be held in
    // the reward.
    EXPECT_THAT(texts, Contains(LocalizationHelper::GetKeysValue(2)));
    const int before = Currency(CurrencyType::Keys);
    // Starts at a value that cannot equal the expected balance, so an event that is never raised
    // fails the check.
    int heard = -1;
    control->OnAdWatchedSuccess.Add(this, [&](const Shared<RewardItemData>&) { heard = Currency(CurrencyType::Keys); });

    Watch(*control);
    EXPECT_EQ(heard, before + 2);
    // Watching through this control moves the shared daily sequence from 0 to 1, and after
    // UpdateVisuals the control offers the prize at that place, the mystery box.
    EXPECT_EQ(AdPlacementsManager::GetNextDailyVideoIndex(), 1);
    control->UpdateVisuals();
    EXPECT_EQ(control->Reward->ID, "mystery_box");
}

TEST_F(AdWatchingControls, WithoutItsPlacementAControlHidesAndPaysNothing) {
    const auto control = Place<FreeCoinsAdWatchingControl>("ui_free_coins_ad_control");
    // Binding again with null hides a control that was already set up. The reward is cleared by
    // hand as well, so the event below finds nothing to pay.
    control->Initialize(nullptr);
    EXPECT_FALSE(control->VisualsActive());
    control->Reward = nullptr;
    const int before = Currency(CurrencyType::Coins);
    bool heard = false;
    control->OnAdWatchedSuccess.Add(this, [&](const Shared<RewardItemData>&) { heard = true; });
    // Raised directly on the button, with no video played, to reach the control's handler in a
    // state where it must neither pay nor pass the event on.
    control->Owner().GetComponentInChildren<AdsButtonWidget>()->OnWatchedAdSuccess.Raise();
    EXPECT_FALSE(heard);
    EXPECT_EQ(Currency(CurrencyType::Coins), before);
}

TEST_F(AdWatchingControls, TheDaysFirstVideoLeadsThroughTheFixedPrizesAndTheButtonGoesAtTheCap) {
    const int keys = Currency(CurrencyType::Keys);
    Play("frames 5\ntap WatchButton\nwait 6\ntap FinishAd\nwait 2");
    EXPECT_EQ(Currency(CurrencyType::Keys), keys + 2);
    Play("tap OkButton\nwait-view ui_daily_video_popup_view\nwait 1");
    // Counts the objects in the dumped scene tree whose name matches exactly. The quotes are part
    // of the search, so "Coins" does not match a longer name that contains it, and each search
    // starts just past the last hit.
    const auto shown = [this](const std::string& name) {
        const std::string tree = Game->Tree();
        int count = 0;
        for (auto at = tree.find("\"name\":\"" + name + "\""); at != std::string::npos;
             at = tree.find("\"name\":\"" + name + "\"", at + 1))
            ++count;
        return count;
    };
    // One prize has been won and one is on offer, so there is one tick and one button to tap.
    EXPECT_EQ(shown("Tick"), 1);
    EXPECT_EQ(shown("StepButton"), 1);
    EXPECT_EQ(shown("Arrow"), 0); // The step after the current one is the last.
    EXPECT_THAT(Game->Tree(), HasSubstr("Final prize!"));

    // The second video moves the index to 2 and pays with a box, which must be opened before the
    // popup returns. The third does the same and uses up the fixed prizes.
    Play("tap StepButton\nwait 6\ntap FinishAd\nwait 2");
    EXPECT_EQ(AdPlacementsManager::GetNextDailyVideoIndex(), 2);
    OpenTheBox();
    EXPECT_EQ(shown("Tick"), 2);
    Play("tap StepButton\nwait 6\ntap FinishAd\nwait 2");
    EXPECT_EQ(AdPlacementsManager::GetNextDailyVideoIndex(), 3);
    OpenTheBox();
    EXPECT_FALSE(AdPlacementsManager::HasDailyVideoFixedPrizeLeft());

    Play("back\nwait-view ui_main_menu_view\nwait 1");
    // With the fixed prizes gone, the home button loses its gold face.
    EXPECT_EQ(shown("Gold"), 0);
    EXPECT_EQ(shown("Coins"), 1 + 1); // The button's icon, and the top bar's counter.
    const int coins = Currency(CurrencyType::Coins);
    // The fourth video is started from home and leads straight back there, not to the popup. The
    // test asks only that the coins rise, not by how much.
    Play("tap WatchButton\nwait 6\ntap FinishAd\nwait 2\ntap OkButton\nwait-view ui_main_menu_view\nwait 1");
    EXPECT_GT(Currency(CurrencyType::Coins), coins);
    // The fifth video of the day reaches the cap, after which the whole button disappears instead
    // of staying there disabled.
    Play("tap WatchButton\nwait 6\ntap FinishAd\nwait 2\ntap OkButton\nwait-view ui_main_menu_view\nwait 1");
    EXPECT_EQ(shown("DailyVideo"), 0);
}

TEST_F(AdWatchingControls, TheHomeCountdownToTheResetRunsOnlyWhileAFixedPrizeIsLeft) {
    Play("frames 5");
    const auto control = Scene::FindComponent<MainMenuAdWatchingControl>();
    ASSERT_TRUE(control);
    // The button's template places the gold face somewhere inside it.
    const Transform* timer = Descendant(control->Owner().GetTransform(), "Timer");
    const Transform* gold = Descendant(control->Owner().GetTransform(), "Gold");
    // Descendant gives null for a missing name, so both are checked before the cases use them. A
    // failed assertion leaves the test at once, and this is the last one, placed before the shared
    // threshold is changed.
    ASSERT_TRUE(timer && gold);
    // A reference into the game data: assigning to it changes the setting that the control reads,
    // which is why the old value is kept and written back after the loop.
    float& threshold = GameDataManager::Instance().General()->DailyVideoPopupTimerThreshold;
    const float shipped = threshold;
    // The start clock is ten in the morning: the reset is some fourteen hours away.
    const struct {
        int watched;
        float thresholdHours;
        bool gold, timer;
    } cases[] = {
        {0, 24, true, true},   // A fixed prize left and the reset near enough.
        {2, 24, true, true},   // The last fixed prize is still to be had.
        {0, 2, true, false},   // The reset is further off than the threshold.
        {3, 24, false, false}, // The fixed prizes are paid: no gold and no countdown.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.watched);
        // The count is set directly, without playing videos, so the control shows the change only
        // once UpdateVisuals has run.
        Profile().AdPlacement->TotalDailyCount = c.watched;
        threshold = c.thresholdHours;
        control->UpdateVisuals();
        EXPECT_EQ(gold->Owner().ActiveSelf(), c.gold);
        EXPECT_EQ(timer->Owner().ActiveSelf(), c.timer);
    }
    threshold = shipped;
}

} // namespace
} // namespace VORN::Tarnox
