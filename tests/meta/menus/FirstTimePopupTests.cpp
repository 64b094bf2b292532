/*
 * Checks when first-time popups are due, what taking or closing them does, and how they sit in the
 * navigation. Each test goes to the home screen with a chosen number of runs, then works through
 * the popup items' own methods or by tapping in the running game. Gifts are judged by the wallet,
 * the badge and the shop's record of a claim.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "game_support/GameTest.h"
#include "meta/economy/ShopManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "meta/shared/firsttime/ShowFTUEItemUIFeedback.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/WalletModel.h"
#include "records/profile/UserStatsModel.h"
#include "ui/UIManager.h"
#include "ui/dialogs/StateInfoWithCallbacks.h"

namespace VORN::Tarnox {
namespace {

class FirstTimePopups : public GameTest {
protected:
    // The run count is written once the profile is loaded but before the home view is awaited, so
    // that the screen is judged with that count and not with the saved one.
    void GoHomeAfter(int runs) {
        LaunchReturning();
        Game->WaitUntil("the profile", [this] { return !Steps.empty() && AppManagers::Profiles().Current; });
        Profile().Stats->TotalRuns = runs;
        Play("wait-view ui_main_menu_view");
    }

    // The cast is unchecked and the first element is taken as it comes, so the id must name an
    // existing popup item.
    static Shared<FTUEPopupItem> Item(std::string_view id) {
        return std::static_pointer_cast<FTUEPopupItem>(Assets::LoadAll(id).front());
    }
};

// Three runs are too few for the token box and twenty are enough. Marking it as seen then ends it
// while the count still stands at twenty.
TEST_F(FirstTimePopups, AnItemIsDueFromItsRunOnUntilSeen) {
    GoHomeAfter(3);
    const auto item = Item("ftue_token_box");
    EXPECT_FALSE(item->ShouldShow());
    Profile().Stats->TotalRuns = 20;
    EXPECT_TRUE(item->ShouldShow());
    EXPECT_FALSE(item->ShouldShowNotification()) << "It has no badge";
    EXPECT_FALSE(Item("ftue_connect_and_collect")->ShouldShow()) << "The game is offline";
    item->MarkAsSeen();
    EXPECT_FALSE(item->ShouldShow());
}

// Closing the popup twice, once by each way out, must leave the wallet, the badge and the item as
// they were. Only Action adds the three boards, and with them taken the button itself goes, so
// that tapping it throws.
TEST_F(FirstTimePopups, TheHomeScreenGivesThreeBoardsOnce) {
    GoHomeAfter(2);
    const int boards = Profile().Wallet->GetCurrency(CurrencyType::Hoverboards);
    const auto badged = [] {
        return AppManagers::InGameNotifications().IsNotificationActive("main.hoverboards", false);
    };
    EXPECT_TRUE(badged());

    // Closed without taking them, by its cross or the back key, the gift stays with its badge.
    Play("tap BoardsGiftButton \n wait-view ui_ftue_hoverboards_view \n frames 30 \n tap Close \n"
         "wait-view ui_main_menu_view \n frames 30");
    EXPECT_TRUE(Item("ftue_hoverboards")->ShouldShow());
    EXPECT_TRUE(badged());
    Play("tap BoardsGiftButton \n wait-view ui_ftue_hoverboards_view \n frames 30 \n back \n"
         "wait-view ui_main_menu_view \n frames 30");
    EXPECT_TRUE(badged());
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Hoverboards), boards);

    Play("tap BoardsGiftButton \n wait-view ui_ftue_hoverboards_view \n tap Action \n wait-view ui_main_menu_view");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Hoverboards), boards + 3);
    EXPECT_FALSE(badged());
    EXPECT_THROW(Game->Tap("BoardsGiftButton"), DriveException);
}

// At zero runs the item is not due. The unforced entry is queued first, so the queue has to pass
// over it to reach the forced one: a single opening proves the skip. The queue still reports data
// while the popup is open and is empty once it closes.
TEST_F(FirstTimePopups, AQueueSkipsAnItemThatIsNotDueUnlessItIsForced) {
    GoHomeAfter(0);
    UIFeedbackQueue queue;
    int opened = 0;
    const auto callbacks = New<StateInfoWithCallbacks>();
    callbacks->OnOpen.Add(this, [&] { ++opened; });
    for (const bool force : {false, true})
        queue.Enqueue(New<ShowFTUEItemUIFeedback>(callbacks, Item("ftue_hoverboards"), force));

    queue.Execute();
    Play("wait-view ui_ftue_hoverboards_view");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(queue.HasData());
    Play("tap Close \n wait-view ui_main_menu_view");
    EXPECT_FALSE(queue.HasData());
}

TEST_F(FirstTimePopups, TheTokenBoxCountsAsClaimedOnlyWhenItWasGiven) {
    GoHomeAfter(4);
    // Waits a fixed number of frames after the tap rather than for a view, because a failed claim
    // and a granted one do not lead to the same place.
    const auto claim = [this] {
        Item("ftue_token_box")->ShowPopup(nullptr);
        Play("wait-view ui_ftue_token_box_view \n tap Action \n frames 60");
        return ShopManager::HasCollectedFreeTokenBox();
    };
    const Shared<ProductData> product = GameDataManager::Instance().Products()->GetProduct("free_token_box");
    const auto cost = product->Cost;
    // The free box takes on the paid box's cost and the wallet is emptied, so the claim cannot be
    // paid. The product is shared game data, which is why its own cost is kept and put back before
    // the second try.
    product->Cost = GameDataManager::Instance().Products()->GetProduct("token_box")->Cost;
    Profile().Wallet->Currencies.clear();
    EXPECT_FALSE(claim());
    product->Cost = cost;
    EXPECT_TRUE(claim());
}

TEST_F(FirstTimePopups, TheTokenBoxOpensOverTheStoreAndItsGiftLandsThePlayerBackHome) {
    GoHomeAfter(4);
    Item("ftue_token_box")->ShowPopup(nullptr);
    Play("wait-view ui_ftue_token_box_view");
    // The history lists the newest view first: the popup lies over the store, and the store over
    // the home screen.
    EXPECT_EQ(UIManager::Navigation().GetLastVisitedViewIds(3),
              (std::vector<std::string>{"ui_ftue_token_box_view", "ui_store_view", "ui_main_menu_view"}));
    Play("tap Action\nwait-view ui_open_lootbox_view");
    EXPECT_TRUE(ShopManager::HasCollectedFreeTokenBox());
    EXPECT_EQ(UIManager::Navigation().GetLastVisitedViewIds(2),
              (std::vector<std::string>{"ui_open_lootbox_view", "ui_main_menu_view"}))
        << "both the popup and the store are gone";
}

} // namespace
} // namespace VORN::Tarnox
