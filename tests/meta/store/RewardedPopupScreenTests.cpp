/*
 * Plays the rewarded popups through the running game: offline earnings, timed riches, the surprise
 * gift and the item trial. Each test opens a popup through RewardedPopupHelper or the PopupManager
 * queue, drives it with scripted taps, and compares the wallet, the profile's popup model and the
 * top view afterwards. The profile carries the state between steps, so the order within a test
 * matters: the offline clock, the run count and the last tried popup decide what may open next.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/scene/Scene.h"
#include "game_support/AlwaysOnline.h"
#include "game_support/GameTest.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/base/popups/BuyTrialItemData.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/base/popups/PopupOpening.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/economy/CustomPopupRequirementOfflineEarnings.h"
#include "meta/economy/RewardedPopupHelper.h"
#include "meta/store/screens/OfflineEarningsRewardedPopupSlice.h"
#include "meta/store/screens/TimedRichesRewardedPopupSlice.h"
#include "meta/store/screens/TryItemRewardedPopupSlice.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardedPopupDataCollection.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/economy/WalletModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/run/RunStatus.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {
namespace {

class RewardedPopupScreens : public GameTest {
protected:
    // Start-up has to be finished and the main menu on top before a test begins, since several
    // tests expect to come back to that view.
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        AlwaysOnline::Install(); // Ads are offered only while online.
        Play("wait-view ui_main_menu_view\nframes 30");
    }

    static ProfileModel& Profile() { return *AppManagers::Profiles().Current; }
    static int Coins() { return Profile().Wallet->GetCurrency(CurrencyType::Coins); }
    static RewardedPopupDataCollection& Data() { return *GameDataManager::Instance().RewardedPopups(); }
    static std::string TopView() { return UIManager::Navigation().CurrentViewId(); }

    // An ASSERT in a helper leaves only the helper, so after a failed opening the calling test
    // still runs on.
    void OpenOfflineEarnings(double hoursAway) {
        // The clock is moved back before the popup is asked for, because the payout follows from
        // the time since the last one: 7.9 hours give 150 coins and 20 hours give 400.
        Profile().RewardedPopups->LastTimeOfflineEarningsGiven = AppCore::Time().ClientTime().AddHours(-hoursAway);
        ASSERT_TRUE(RewardedPopupHelper::TryShowRewardedPopup(Data().OfflineEarningsPopup));
        Game->WaitForView("ui_offline_earnings_rewarded_popup_view");
        Game->Frames(10);
    }

    // Needs a rewarded popup with an AdButton on top. The last wait gives the reward time to
    // arrive before the caller looks at the wallet.
    void WatchAd() { Play("tap AdButton\nwait 5.5\ntap FinishAd\nwait 1"); }

    /// The offline clock restarted just now.
    static bool ClockRestarted() {
        // The margin of five minutes covers the time the script itself takes, yet is far below the
        // 7.9 hours that the tests set.
        return (AppCore::Time().ClientTime() - Profile().RewardedPopups->LastTimeOfflineEarningsGiven).TotalMinutes() <
               5;
    }
};

TEST_F(RewardedPopupScreens, OfflineEarningsPayOnceByClaimOrAdAndDismissingForfeitsThem) {
    // All later sums are counted from this balance: 150 for the claim, nothing for the dismissed
    // popup, then 3 * 150 = 450 for the ad, 600 in total.
    const int start = Coins();
    OpenOfflineEarnings(7.9);
    const auto slice = Scene::FindComponent<OfflineEarningsRewardedPopupSlice>();
    ASSERT_TRUE(slice);
    EXPECT_EQ(slice->Coins(), 150);
    Play("tap Claim\nwait 1");
    EXPECT_EQ(Coins(), start + 150);
    EXPECT_TRUE(ClockRestarted());
    // The requirement is asked directly, without the queue, and reads the clock that the claim has
    // just restarted.
    CustomPopupRequirementOfflineEarnings offline;
    EXPECT_FALSE(offline.Validate(PopupPlacement::Pre)) << "none again within 2 h";
    // The reward view lies over the menu after a claim and has to be continued before the next
    // popup is opened.
    Play("wait-view ui_get_single_reward_view\nwait 1.5\ntap Continue\nwait 1");

    OpenOfflineEarnings(20);
    EXPECT_EQ(Scene::FindComponent<OfflineEarningsRewardedPopupSlice>()->Coins(), 400);
    // Closing pays nothing but restarts the clock all the same, so the 400 coins are lost and not
    // kept for later.
    Play("tap Close\nwait 1");
    EXPECT_EQ(Coins(), start + 150) << "dismissed";
    EXPECT_TRUE(ClockRestarted());
    EXPECT_EQ(TopView(), "ui_main_menu_view");

    OpenOfflineEarnings(7.9);
    WatchAd();
    EXPECT_EQ(Coins(), start + 150 + 450) << "tripled, once";
}

TEST_F(RewardedPopupScreens, TimedRichesCloseWhenTheirTimeRunsOutAndPayBothForAnAd) {
    ASSERT_TRUE(RewardedPopupHelper::TryShowRewardedPopup(Data().TimedRichesPopup));
    Game->WaitForView("ui_timed_riches_rewarded_popup_view");
    const auto slice = Scene::FindComponent<TimedRichesRewardedPopupSlice>();
    ASSERT_TRUE(slice);
    EXPECT_EQ(slice->Rewards().size(), 2u);
    // Nothing is tapped: the popup has to run out and return to the menu by itself.
    Play("wait 10.5");
    EXPECT_EQ(TopView(), "ui_main_menu_view");

    ASSERT_TRUE(RewardedPopupHelper::TryShowRewardedPopup(Data().TimedRichesPopup));
    Game->WaitForView("ui_timed_riches_rewarded_popup_view");
    Game->Frames(10);
    // Read with the popup already open, so the difference measured below comes from the ad's
    // reward alone.
    const int coins = Coins();
    Play("tap AdButton\nwait 5.5");
    EXPECT_GT(Scene::FindComponent<TimedRichesRewardedPopupSlice>()->SecondsLeft(), 0) << "the ad stops the clock";
    // The list is copied while the popup is still there, since finishing the ad closes it and the
    // prizes are compared only afterwards.
    const RewardList won = Scene::FindComponent<TimedRichesRewardedPopupSlice>()->Rewards();
    Play("tap FinishAd\nwait 1");
    // A lower bound, because only the first of the two prizes is known to be coins.
    EXPECT_GE(Coins(), coins + won[0]->Value) << "the first prize is always coins";
}

TEST_F(RewardedPopupScreens, TheSurpriseGiftOpensItsBoxAtOnceAndNoScreenOpensWithoutItsData) {
    // Opened by its view id alone, the screen gets no popup data and must leave again; the second
    // half of the test opens it properly.
    Play("open ui_surprise_gift_rewarded_popup_view\nwait 1");
    EXPECT_EQ(TopView(), "ui_main_menu_view") << "went back";

    ASSERT_TRUE(RewardedPopupHelper::TryShowRewardedPopup(Data().SurpriseGiftPopup));
    Game->WaitForView("ui_surprise_gift_rewarded_popup_view");
    Game->Frames(10);
    WatchAd();
    Game->WaitForView("ui_open_lootbox_view");
}

TEST_F(RewardedPopupScreens, TheHomeScreensQueueOffersThemFromTheTwentiethRun) {
    PopupManager& popups = AppManagers::Popups();
    // Refused because of the run count: the same call succeeds below once TotalRuns is 20.
    EXPECT_FALSE(popups.TryShowSpecific(PopupType::Rewarded_TimedRiches, PopupPlacement::Post));
    Profile().Stats->TotalRuns = 20;
    // Twenty runs are not enough for this popup. With no earlier payout there is no time away to
    // pay for, so the first request is refused.
    EXPECT_FALSE(popups.TryShowSpecific(PopupType::Rewarded_OfflineEarnings, PopupPlacement::Post))
        << "the first test only starts the clock";
    EXPECT_TRUE(popups.TryShowSpecific(PopupType::Rewarded_TimedRiches, PopupPlacement::Post));
    Game->WaitForView("ui_timed_riches_rewarded_popup_view");
}

TEST_F(RewardedPopupScreens, ATrialStartsItsRunOnlyAfterTheAdAndItsRunEndsWithAnOffer) {
    // Fulfils the run condition of the queue, without which the trial popup would not be offered.
    Profile().Stats->TotalRuns = 20;
    const std::string before = CharactersManager::SelectedCharacter().Character;
    PopupManager& popups = AppManagers::Popups();
    ASSERT_TRUE(popups.TryShowSpecific(PopupType::Rewarded_TryItem, PopupPlacement::Post));
    Game->WaitForView("ui_try_item_rewarded_popup_view");
    Game->Frames(10);
    const auto slice = Scene::FindComponent<TryItemRewardedPopupSlice>();
    ASSERT_TRUE(slice && slice->Product());
    // The trial and the later offer share one view and one slice; this flag tells which of them is
    // showing.
    EXPECT_FALSE(slice->IsPurchasePopup());
    // Kept as a copy, because the id is compared again after this popup has closed and the run has
    // started.
    const std::string tried = slice->Product()->GetMainItem()->ID;
    // Index 0 is the first entry of TryItemPopups, the same entry whose id is looked up after the
    // ad.
    EXPECT_EQ(Profile().RewardedPopups->LastTriedPopupIndex, 0);
    // Its models loaded, the character turns in the preview, and the spinners have gone.
    Game->WaitUntil("the tried character's models", [&] { return slice->IsContentShown(); });
    const auto preview = Scene::FindComponent<CharacterRenderImage>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->CurrentCharacter(), CharacterOutfitIdentifier::FromID(tried));
    EXPECT_TRUE(preview->Owner().ActiveInHierarchy());
    // Inactive children are included, since the spinners are expected to be switched off by now.
    for (const Ref<Transform>& part : slice->GetComponentsInChildren<Transform>(true))
        if (part->Name() == "LoadingContent" || part->Name() == "LoadingAds")
            EXPECT_FALSE(part->Owner().ActiveSelf()) << part->Name();
    // A run started too early would need some frames to show, so the check below waits for them.
    Game->Frames(30);
    EXPECT_FALSE(AppManagers::Run().IsInActiveRun) << "no run before the ad is watched";
    EXPECT_FALSE(popups.TryShowSpecific(PopupType::BuyTrialItems, PopupPlacement::EndRun)) << "nothing tried yet";

    WatchAd();
    Game->WaitUntil("the trial run", [] { return AppManagers::Run().IsInActiveRun; });
    // The character is lent for the run: it is selected although it has not been bought.
    EXPECT_EQ(CharactersManager::SelectedCharacter().Character, CharacterOutfitIdentifier::FromID(tried).Character);
    EXPECT_NE(tried, before);
    EXPECT_TRUE(Profile().RewardedPopups->HasTriedItemReadyToBuy(Data().TryItemPopups[0]->ID));

    // Back on the end screen, its play button asks for the offer; closing the offer goes on with the play.
    bool resumed = false;
    // Handed over together with the callback. It lives to the end of the test, as does `resumed`,
    // which the callback writes through a reference.
    struct : Trackable {
    } owner;
    // The same request was refused before the ad; the recorded trial is what lets it through now.
    ASSERT_TRUE(popups.TryShowSpecific(PopupType::BuyTrialItems, PopupPlacement::EndRun,
                                       BuyTrialItemData{{&owner, [&] { resumed = true; }}}));
    Game->WaitForView("ui_try_item_rewarded_popup_view");
    Game->Frames(10);
    const auto offer = Scene::FindComponent<TryItemRewardedPopupSlice>();
    ASSERT_TRUE(offer && offer->Product());
    EXPECT_TRUE(offer->IsPurchasePopup());
    EXPECT_EQ(offer->Product()->GetMainItem()->ID, tried);
    // The index goes back to -1 as soon as the offer is shown, before the player has answered it.
    EXPECT_EQ(Profile().RewardedPopups->LastTriedPopupIndex, -1);
    offer->HandleOnClosePopup();
    Game->Frames(10);
    EXPECT_TRUE(resumed);
    // Closing without buying uses the offer up too, so the trial does not lead to a second one.
    EXPECT_FALSE(popups.TryShowSpecific(PopupType::BuyTrialItems, PopupPlacement::EndRun)) << "offered once";
}

} // namespace
} // namespace VORN::Tarnox
