/*
 * Plays through the screens that offer a currency the player is short of, from the offer to its
 * answer, and checks the wallet, the view history and the paused run along the way. An offer is
 * opened with a currency, in some tests an amount, and a callback that hears whether something was
 * bought. The screen then stays until its caller dismisses it, and a second offer of coins or keys
 * opens in a view of its own over the first. Most steps are scripted taps and waits, while packs
 * are bought by calling the tile's handler. The later tests cover the order of packs, the reward
 * screens after a purchase and the mini store.
 */
#include "engine/scene/Scene.h"
#include "foundation/common/SystemProvider.h"
#include "game_support/GameTest.h"
#include "meta/ads/controls/DailyKeysAdWatchingControl.h"
#include "meta/ads/controls/FreeCoinsAdWatchingControl.h"
#include "meta/base/home/UIViewController.h"
#include "meta/economy/ShopManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/NotEnoughCurrencySystem.h"
#include "meta/store/screens/MiniStoreSlice.h"
#include "meta/store/screens/NotEnoughCoinsOrKeysSlice.h"
#include "meta/store/screens/NotEnoughOtherCurrencySlice.h"
#include "meta/store/widgets/CurrencyShopWidget.h"
#include "records/economy/ProductData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/economy/WalletModel.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {
namespace {

class NotEnoughCurrency : public GameTest {
protected:
    // Each test starts from the main menu of a returning player, with the start-up finished first
    // so that it is not still going on when a test opens its offer.
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view");
    }

    static NotEnoughCurrencySystem& Offers() {
        return *SystemProvider::Instance()->GetSystem<NotEnoughCurrencySystem>();
    }
    // Null while there is no such screen in the scene, so code that polls for it has to check it
    // first.
    static Ref<NotEnoughOtherCurrencySlice> Screen() { return Scene::FindComponent<NotEnoughOtherCurrencySlice>(); }
    static std::string View() { return UIManager::Navigation().CurrentViewId(); }
    /// Taps the purchase of the pack's tile on the screen that shows it.
    static void TapPack(std::string_view id) {
        // Two screens can hold a tile of the same pack at once, so the tile must also be active in
        // the hierarchy. The handler is called directly, without an input event. If no tile
        // matches, FAIL ends just this helper, and the test body goes on with the failure
        // recorded.
        for (const Ref<CurrencyShopWidget>& tile : Scene::FindComponents<CurrencyShopWidget>())
            if (tile->ProductData && tile->ProductData->Id == id && tile->Owner().ActiveInHierarchy())
                return tile->HandleOnClickPurchaseButton();
        FAIL() << "no live tile of " << id;
    }
};

TEST_F(NotEnoughCurrency, OnlyTheShowThatPausedTheRunResumesIt) {
    // The pause can only be seen in a run, so the test starts one and lets it play for a few
    // frames first.
    Play("tap PlayButton\nwait-state Playing\nframes 20");
    std::vector<bool> answers;
    // Stores the answer and does nothing else. The screen therefore stays open until the test
    // itself calls Dismiss.
    const Delegate<bool> remember = [&answers](bool bought) { answers.push_back(bought); };

    Offers().Show(CurrencyType::ScoreBoosters, remember);
    Play("wait-view ui_not_enough_other_currency_view\nexpect run_state = Paused");
    EXPECT_TRUE(Offers().IsPausedByThis());
    EXPECT_EQ(Screen()->BuyableProduct()->Id, "scoreBooster_single");
    // A screen given a callback tells it and stays for its caller to dismiss.
    Play("back\nframes 30");
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(View(), NotEnoughCurrencySystem::OtherCurrencyViewId);

    // Closes the screen but leaves the run paused: the system still counts the pause as its own,
    // which the next offer builds on.
    Offers().Dismiss(false);
    Play("frames 30\nexpect run_state = Paused");
    EXPECT_EQ(View(), "ui_run_view");
    EXPECT_TRUE(Offers().IsPausedByThis());

    // The run is still held by the first offer: the next pauses nothing more, and its dismissal resumes the run.
    Offers().Show(CurrencyType::HeadStarts, remember);
    Play("wait-view ui_not_enough_other_currency_view");
    EXPECT_EQ(Screen()->BuyableProduct()->Id, "headstart_single");
    // The dismissal with false above kept the run paused; this one passes true, and the run plays
    // again.
    Offers().Dismiss(true);
    Play("wait-state Playing");
    EXPECT_FALSE(Offers().IsPausedByThis());
    EXPECT_EQ(View(), "ui_run_view");

    // Coins and keys never pause the run.
    Offers().Show(CurrencyType::Coins, remember);
    Play("frames 30\nexpect run_state = Playing");
    EXPECT_FALSE(Offers().IsPausedByThis());
}

TEST_F(NotEnoughCurrency, TheBackKeyOnEitherCoinsOrKeysScreenTellsItsCallerAlone) {
    std::vector<std::string> answers;
    // Makes a callback that signs its answers with the caller's name, so that one list shows both
    // who was told and in what order. The name is copied into the callback, but the list is
    // captured by reference and has to outlive both screens.
    const auto answer = [&answers](std::string caller) {
        return [&answers, caller](bool bought) { answers.push_back(caller + (bought ? " bought" : " declined")); };
    };
    Offers().Show(CurrencyType::Coins, 1000, answer("coins"));
    Play("wait-view ui_not_enough_coins_or_keys_view\nback\nframes 30");
    EXPECT_EQ(answers, std::vector<std::string>{"coins declined"});
    EXPECT_EQ(View(), "ui_not_enough_coins_or_keys_view") << "a screen given a callback stays for its caller";

    // The screen over it hears the key alone, and the one under it nothing.
    Offers().Show(CurrencyType::Keys, 10, answer("keys"));
    Play("wait-view ui_not_enough_coins_or_keys_over_view\nframes 30\nback\nframes 30");
    EXPECT_EQ(answers, (std::vector<std::string>{"coins declined", "keys declined"}));
    EXPECT_EQ(View(), NotEnoughCurrencySystem::CoinsOrKeysOverViewId);
    // Takes away just the top screen. The coins screen below is then current again and its
    // callback still works, so the next back key adds a second "coins declined".
    Offers().Dismiss(false);
    Play("wait-view ui_not_enough_coins_or_keys_view\nframes 30\nback\nframes 30");
    EXPECT_EQ(answers, (std::vector<std::string>{"coins declined", "keys declined", "coins declined"}));
    // The callbacks here only take notes, so the coins screen too needs a dismissal of its own
    // before the menu comes back.
    Offers().Dismiss(false);
    Play("wait-view ui_main_menu_view");
}

TEST_F(NotEnoughCurrency, ATokenTypeOffersTheFreeTokenBoxOnceAndMarksItWithTheGrant) {
    // The test rests on the box still being there to take; with a box already collected, the first
    // offer would be another product.
    ASSERT_FALSE(ShopManager::HasCollectedFreeTokenBox());
    const InGameNotificationsManager& badges = AppManagers::InGameNotifications();
    ASSERT_TRUE(badges.IsNotificationActive(InGameNotificationsHelper::FreeTokenBoxMain(), false));
    // Taken before the screen opens and compared after the tap, so a listener that the screen adds
    // and leaves behind would change the count.
    const size_t listeners = AppManagers::Shop().PurchaseComplete.Count();
    Offers().Show(CurrencyType::Guitar);
    // Titled for the tokens, not with another currency's words.
    Play("wait-view ui_not_enough_other_currency_view\nexpect-text Free\nexpect-label Title Character tokens");
    EXPECT_EQ(Screen()->BuyableProduct()->Id, "free_token_box");
    // The tap closes the screen as well as giving the box, and navigation refuses to go back until
    // the entrance has ended.
    Game->WaitUntil("the screen's entrance", [] { return UIManager::Navigation().IsReadyForNavigation(); });
    Screen()->OnTokenBoxButtonPressed();
    EXPECT_EQ(AppManagers::Shop().PurchaseComplete.Count(), listeners) << "the shop alone hears of the grant";
    // Read before another frame runs, so the badge has to go out in the same call that grants the
    // box.
    EXPECT_FALSE(badges.IsNotificationActive(InGameNotificationsHelper::FreeTokenBoxMain(), false));
    Play("frames 60");
    EXPECT_TRUE(ShopManager::HasCollectedFreeTokenBox());
    EXPECT_NE(View(), NotEnoughCurrencySystem::OtherCurrencyViewId);

    // The same request now leads to another product, "token_box", because the free one has been
    // collected.
    Offers().Show(CurrencyType::Guitar);
    Play("wait-view ui_not_enough_other_currency_view");
    EXPECT_EQ(Screen()->BuyableProduct()->Id, "token_box");
}

TEST_F(NotEnoughCurrency, AFreeTokenBoxTakenWhileTheScreenStillComesIsRefusedAndTheScreenStaysWhole) {
    Offers().Show(CurrencyType::Guitar);
    // Its entrance: the screen is there, and navigation refuses every go-back until it ends.
    Game->WaitUntil("the screen's entrance", [] {
        // Catches a short window: the slice exists and has its product, and its view is current,
        // but navigation is not ready yet. The null check comes before the product, and
        // HasCurrentView before the id of that view is read.
        return Screen() && Screen()->BuyableProduct() && UIManager::Navigation().HasCurrentView() &&
               View() == NotEnoughCurrencySystem::OtherCurrencyViewId &&
               !UIManager::Navigation().IsReadyForNavigation();
    });
    // A tap inside that window has to change nothing: neither is the box granted nor does the
    // screen go.
    Screen()->OnTokenBoxButtonPressed();
    Play("wait-view ui_not_enough_other_currency_view\nframes 30");
    EXPECT_FALSE(ShopManager::HasCollectedFreeTokenBox()) << "the box goes with the screen, or not at all";
    EXPECT_EQ(View(), NotEnoughCurrencySystem::OtherCurrencyViewId);

    // It still closes, and still gives the box, once, with the next tap.
    Play("tap Close\nwait-view ui_main_menu_view");
    Offers().Show(CurrencyType::Guitar);
    Play("wait-view ui_not_enough_other_currency_view");
    // The refused tap did not use the box up, so a new offer still starts with the free one.
    EXPECT_EQ(Screen()->BuyableProduct()->Id, "free_token_box");
    // Goes through the button this time, after the wait for the view, and both halves happen: the
    // box is collected and the screen leaves.
    Play("tap TokenBoxButton\nframes 60");
    EXPECT_TRUE(ShopManager::HasCollectedFreeTokenBox());
    EXPECT_NE(View(), NotEnoughCurrencySystem::OtherCurrencyViewId);
}

TEST_F(NotEnoughCurrency, AScreenThatAFirstCloseLeftOpenClosesAgainOnceItIsBackOnTop) {
    // Without coins, BuyButton further down can't pay and opens the coins screen, which is the
    // screen that this test needs on top.
    Profile().Wallet->SetCurrency(CurrencyType::Coins, 0);
    int answers = 0;
    Offers().Show(CurrencyType::HeadStarts, 1, Delegate<bool>([&answers](bool) { ++answers; }));
    // Its caller is told, and lets it stay.
    Play("wait-view ui_not_enough_other_currency_view\nframes 30\ntap Close\nframes 30");
    // The callback counts but does not dismiss, so one Close gives one answer and leaves the
    // screen standing.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(View(), NotEnoughCurrencySystem::OtherCurrencyViewId);

    // A screen over it and back: a Close, and the back key, tell the caller again.
    Play("tap BuyButton\nwait-view ui_not_enough_coins_or_keys_view\nframes 30\nback\n"
         "wait-view ui_not_enough_other_currency_view\nframes 30\ntap Close\nframes 30");
    // One answer from before plus one for the second Close. The back key in between was pressed on
    // the coins screen, whose answer does not go to this caller.
    EXPECT_EQ(answers, 2);
    Play("frames 30\nback\nframes 30");
    EXPECT_EQ(answers, 2) << "a second close while the first is under way does nothing";
    // The caller's own dismissal is what finally takes the screen away.
    Offers().Dismiss(false);
    Play("wait-view ui_main_menu_view");
}

TEST_F(NotEnoughCurrency, AKeyReviveWithoutKeysSellsTheSmallestPackThatCoversItAndRevives) {
    // Exactly the price of "keys_small": the purchase takes the coins from 1500 to 0 and the keys
    // from 0 to 2.
    Profile().Wallet->SetCurrency(CurrencyType::Coins, 1500);
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 0);
    Play("tap PlayButton\nwait-view ui_run_revive_view\nwait 0.5\ntap KeysButton\n"
         "wait-view ui_not_enough_coins_or_keys_view\nexpect-text 1 key needed");
    std::vector<std::string> shown;
    for (const Shared<ShopWidgetData>& cell : Scene::FindComponent<NotEnoughCoinsOrKeysSlice>()->ShownCells())
        shown.push_back(cell->Product()->Id);
    // One key is missing and the small pack holds two, so it is the smallest that covers the need
    // and comes first, with the next larger pack after it.
    EXPECT_THAT(shown, testing::ElementsAre("keys_small", "keys_medium")) << "below the day's video, which pays keys";
    EXPECT_TRUE(Scene::FindComponent<DailyKeysAdWatchingControl>());

    for (const Ref<CurrencyShopWidget>& tile : Scene::FindComponents<CurrencyShopWidget>())
        if (tile->ProductData && tile->ProductData->Id == "keys_small")
            tile->HandleOnClickPurchaseButton();
    Play("wait-view ui_get_single_reward_view\nframes 30");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), 0);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 2) << "bought";
    Play("expect run_state = Dead"); // The run waits behind the keys' reward screen.
    // The wait before the tap is needed because the reward screen does not let itself be closed
    // right after it appears. Closing it is also what lets the revive go on: the run is still dead
    // before and plays afterwards.
    Play("wait 1.5\ntap OkButton\nwait-state Playing");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 1) << "two bought, one spent on the revive";
}

TEST_F(NotEnoughCurrency, KeysBoughtForAReviveAfterARewardScreenThatATripHomeTookAwayStillRevive) {
    // A reward screen taken away without its close, as the world tour under it once did on the back key: the pass of
    // reward screens is left without an end.
    SystemProvider::Instance()->GetSystem<RewardViewSystem>()->QueueRewardView(
        RewardItemData(RewardType::Currency, "Coins", 100), RewardPlacement::Store);
    Play("wait-view ui_get_single_reward_view\nframes 30");
    // Goes home while the reward screen is still open and its OkButton has not been tapped.
    UIViewController::EnterHomeScreen();
    Play("wait-view ui_main_menu_view\nframes 30");

    // From here the steps are those of an ordinary key revive: 1500 coins buy two keys and one of
    // them is spent.
    Profile().Wallet->SetCurrency(CurrencyType::Coins, 1500);
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 0);
    Play("tap PlayButton\nwait-view ui_run_revive_view\nwait 0.5\ntap KeysButton\n"
         "wait-view ui_not_enough_coins_or_keys_view\nframes 30");
    TapPack("keys_small");
    Play("wait-view ui_get_single_reward_view\nframes 30");
    // The revive screen has to stay in the history below the reward screen; it is the one that the
    // purchase was made for and whose revive follows.
    EXPECT_TRUE(UIManager::Navigation().IsInHistory(ViewConfigIds::UiRunReviveView))
        << "the next pass goes back over no screen but its own";
    Play("expect run_state = Dead\nwait 1.5\ntap OkButton\nwait-state Playing");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 1) << "two bought, one spent on the revive";
}

TEST_F(NotEnoughCurrency, TheBackKeyOnAPacksRewardScreenOverTheWorldTourIsForThatScreenAlone) {
    // Enough for the pack of coins below, which costs 4 keys, so the purchase goes straight
    // through with no offer in between.
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 10);
    Play("tap WorldTourButton\nwait-view ui_world_tour_view\nframes 30\ntap Coins\nwait-view ui_mini_store_view\n"
         "frames 30");
    TapPack("coins_small");
    // The first back key comes too early for the reward screen to close. It must be swallowed
    // there: 60 frames later the same view is still current, and the screens below have not moved.
    Play("wait-view ui_get_single_reward_view\nframes 30\nback\nframes 60\nexpect view = ui_get_single_reward_view");
    // After the wait, each back key closes one screen: the reward, then the mini store, then the
    // world tour.
    Play("wait 1.5\nback\nwait-view ui_mini_store_view\nframes 30\nback\nwait-view ui_world_tour_view\nframes 30\n"
         "back\nwait-view ui_main_menu_view");
}

TEST_F(NotEnoughCurrency, APackThatCostsWhatThePlayerLacksTooOpensTheOtherCurrencysScreenOverIt) {
    // With both at zero, a pack of coins can't be paid in keys, nor a pack of keys in coins.
    Profile().Wallet->SetCurrency(CurrencyType::Coins, 0);
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 0);
    // This caller dismisses from within its callback, so a single back key is enough to close the
    // screen later on.
    Offers().Show(CurrencyType::Coins, 1000, [](bool) { Offers().Dismiss(false); });
    Play("wait-view ui_not_enough_coins_or_keys_view\nframes 30");
    TapPack("coins_small"); // 4 keys
    Play("wait-view ui_not_enough_coins_or_keys_over_view\nframes 30");
    // Both screens use the same slice type, so the slices are filtered by being active. The
    // superset check below also allows for packs that another active slice adds.
    std::vector<std::string> keyPacks;
    for (const Ref<NotEnoughCoinsOrKeysSlice>& slice : Scene::FindComponents<NotEnoughCoinsOrKeysSlice>())
        if (slice->Owner().ActiveInHierarchy())
            for (const Shared<ShopWidgetData>& cell : slice->ShownCells())
                keyPacks.push_back(cell->Product()->Id);
    // Four keys are missing. "keys_small" holds 2 and falls short, so "keys_medium" with 6 is the
    // first to cover it, followed by "keys_large".
    EXPECT_THAT(keyPacks, testing::IsSupersetOf({"keys_medium", "keys_large"}))
        << "the screen of keys has its own state: 4 keys missing, below the day's video of keys";

    // Short of coins for a key pack too, with both screens open: declined at once, and both screens stay.
    TapPack("keys_medium");
    Play("frames 30");
    EXPECT_EQ(View(), NotEnoughCurrencySystem::CoinsOrKeysOverViewId);
    // Each back key declines one offer, the keys first and then the coins, whose callback
    // dismisses it.
    Play("back\nwait-view ui_not_enough_coins_or_keys_view\nback\nwait-view ui_main_menu_view");
}

TEST_F(NotEnoughCurrency, APurchaseOnTheScreenOverTheOtherTellsItsOwnCallerAloneAndEachScreenClosesInTurn) {
    Profile().Wallet->SetCurrency(CurrencyType::Coins, 5000);
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 0);
    std::vector<bool> answers;
    // Like the real end of an offer, the callback both notes the answer and dismisses. Its
    // dismissal must reach the coins screen and not the one over it, so it may not run while the
    // keys are being bought.
    Offers().Show(CurrencyType::Coins, 1000, [&answers](bool bought) {
        answers.push_back(bought);
        Offers().Dismiss(false);
    });
    Play("wait-view ui_not_enough_coins_or_keys_view\nframes 30");
    // Leaves the coins offer open and unanswered, while the keys offer gets a caller of its own.
    TapPack("coins_small"); // 4 keys, which the player lacks: the screen of keys comes over it.
    Play("wait-view ui_not_enough_coins_or_keys_over_view\nframes 30");
    TapPack("keys_medium"); // 6 keys for 4000 coins
    Play("wait-view ui_get_single_reward_view\nframes 30");
    EXPECT_TRUE(answers.empty()) << "a key pack bought on the screen of keys is no answer to the screen of coins";
    EXPECT_FALSE(UIManager::Navigation().IsInHistory(NotEnoughCurrencySystem::CoinsOrKeysOverViewId))
        << "the screen of keys closed for its caller";

    // Back on the screen of coins, which the player can now pay for: its own purchase answers its own caller.
    Play("wait 1.5\ntap OkButton\nwait-view ui_not_enough_coins_or_keys_view\nframes 30");
    // All six keys of the medium pack are there, enough for the 4 that the coins pack costs.
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 6);
    TapPack("coins_small");
    Play("wait-view ui_get_single_reward_view\nframes 30");
    // The list was still empty after the key purchase, so this one entry comes from the coins
    // pack.
    EXPECT_EQ(answers, std::vector<bool>{true});
    Play("wait 1.5\ntap OkButton\nwait-view ui_main_menu_view");
    // 5000 coins less 4000 for the keys leaves 1000, and the small pack adds 1000, which makes
    // 2000. The keys go from 0 to 6 and then down by 4 to 2.
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), 2000);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 2);
}

// With 2000 missing, the medium pack of 3000 is the smallest that covers it and the large one
// follows. With 5000 missing, the large pack comes first, and as no larger one is left the medium
// one takes the second row. For 50000 the list is expected to hold the small and the medium pack.
TEST_F(NotEnoughCurrency, MissingCoinsShowTheVideoThenTheSmallestCoveringPackAndTheNextOrTheLargest) {
    // The video for coins takes the first of the three rows.
    for (const auto& [missing, expected] :
         std::vector<std::pair<int, std::vector<std::string>>>{{2000, {"coins_medium", "coins_large"}},
                                                               {5000, {"coins_large", "coins_medium"}},
                                                               {50000, {"coins_small", "coins_medium"}}}) {
        // This caller closes the screen by going back through the navigation itself instead of
        // calling Dismiss.
        Offers().Show(CurrencyType::Coins, missing, [](bool) { UIManager::Navigation().GoBack(); });
        Play("wait-view ui_not_enough_coins_or_keys_view");
        const Ref<NotEnoughCoinsOrKeysSlice> screen = Scene::FindComponent<NotEnoughCoinsOrKeysSlice>();
        std::vector<std::string> shown;
        for (const Shared<ShopWidgetData>& cell : screen->ShownCells())
            shown.push_back(cell->Product()->Id);
        EXPECT_EQ(shown, expected) << missing;
        // The video is not one of the shown cells, so it is looked up as a component, and its
        // place among its siblings shows that it stands first.
        const Ref<FreeCoinsAdWatchingControl> video = screen->GetComponentInChildren<FreeCoinsAdWatchingControl>();
        ASSERT_TRUE(video) << missing;
        EXPECT_EQ(video->GetTransform().SiblingIndex(), 0) << "above the packs";
        // Each round has to end on the menu: an offer made while a coins screen is still open
        // would go to the view over it.
        Play("back\nwait-view ui_main_menu_view");
    }
}

TEST_F(NotEnoughCurrency, TheCountersOpenTheMiniStoreWhoseTileBuysOnceForATapAndADoubleTap) {
    // Just enough keys for one "coins_medium": the purchase takes them from 10 to 0.
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 10);
    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    Play("frames 30\ntap Coins\nwait-view ui_mini_store_view");
    std::vector<std::string> shown;
    for (const Shared<ShopWidgetData>& cell : Scene::FindComponent<MiniStoreSlice>()->ShownCells())
        shown.push_back(cell->Product()->Id);
    // The mini store lists every pack by currency, coins before keys, and from small to large,
    // with no choice by a missing amount.
    EXPECT_THAT(shown, testing::ElementsAre("coins_small", "coins_medium", "coins_large", "keys_small", "keys_medium",
                                            "keys_large"));

    for (const Ref<CurrencyShopWidget>& tile : Scene::FindComponents<CurrencyShopWidget>())
        if (tile->ProductData && tile->ProductData->Id == "coins_medium") {
            // Both calls run with no frame between them, so the second arrives before any screen
            // could cover the tile.
            tile->HandleOnClickPurchaseButton();
            tile->HandleOnClickPurchaseButton();
        }
    Play("wait-view ui_get_single_reward_view\nwait 2");
    // The starting coins are read from the profile, so the check is on the gain: 3000 once, where
    // a second purchase would have added 6000.
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 3000);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 0);
}

} // namespace
} // namespace VORN::Tarnox
