/*
 * Plays the store in a running game and checks what a purchase leaves behind in the wallet, the
 * shop record and the visible tiles. SetUp brings a returning player to the main menu; from there
 * a test sets the balance it needs, opens the store by scripted taps and presses a tile, either by
 * a tap or by calling its handler. Play moves the frames along between a press and the
 * expectations about it, so those steps cannot be swapped. Tests and widgets share the profile,
 * the game data and the managers, which is how a test prepares a state that the screens then read.
 * The last test needs no store page: it puts a single product card into the scene and feeds it
 * data directly.
 */
#include "content/gamedata/GameDataManager.h"
#include "core/Instance.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/AlwaysOnline.h"
#include "game_support/GameTest.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/ShopNavigationContext.h"
#include "meta/store/screens/MultiplierUpgradeSlice.h"
#include "meta/store/screens/OffersPanel.h"
#include "meta/store/screens/PopupOpeningExternalOffers.h"
#include "meta/store/screens/ShopPanel.h"
#include "meta/store/screens/ShopScrollablePanel.h"
#include "meta/store/screens/ShopWidgetInfo.h"
#include "meta/store/widgets/CoinDoublerShopWidget.h"
#include "meta/store/widgets/CurrencyShopWidget.h"
#include "meta/store/widgets/DynamicBundleShopWidget.h"
#include "meta/store/widgets/FreeLootBoxShopWidget.h"
#include "meta/store/widgets/MultiplierUpgradeWidget.h"
#include "meta/store/widgets/ProductWidget.h"
#include "meta/store/widgets/SocialMediaRewardWidget.h"
#include "meta/store/widgets/SocialMediaSectionHeaderWidget.h"
#include "meta/store/widgets/TokenBoxShopWidget.h"
#include "platform/UrlOpener.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementData.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopLayoutData.h"
#include "records/economy/ShopModel.h"
#include "records/economy/ShopWidgetData.h"
#include "records/economy/WalletModel.h"
#include "records/menus/PopupData.h"
#include "records/menus/PopupEntry.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

// GoogleTest builds a new fixture object for each test and calls SetUp before the body, so every
// test starts with its own launch.
class Store : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        // The tests' scripts go straight to a tap on StoreButton, so the main menu has to be up
        // before SetUp returns.
        Play("wait-view ui_main_menu_view");
        // The returning player's free box is ready, which would open the store on its tab.
        AppManagers::InGameNotifications().ClearNotifications("shop");
    }

    static std::string View() { return UIManager::Navigation().CurrentViewId(); }
    template <class T>
    static bool IsOpen() {
        // The store view can hold both tabs' panels at once, so finding a panel proves nothing: it
        // counts as open only while its owner is active in the hierarchy. With no such panel in
        // the scene the answer is false.
        return std::ranges::any_of(Scene::FindComponents<T>(true),
                                   [](const Ref<T>& panel) { return panel->Owner().ActiveInHierarchy(); });
    }
    /// The live tile of that kind on the open page.
    template <class T>
    static Ref<T> Tile() {
        // A tile must have its ShopWidgetData and be active to count; the first match wins. The
        // result is null when no tile of the kind is live, for instance because it is scrolled out
        // of view, so callers assert it before use.
        for (const Ref<T>& each : Scene::FindComponents<T>())
            if (each->ShopWidgetData && each->Owner().ActiveInHierarchy())
                return each;
        return nullptr;
    }
    /// Through the reward views and the box screen, back to the store.
    void BackToTheStore() {
        // These frames let the first reward or box view come up. Without them View() could still
        // name the store and the loop would end before anything had been shown.
        Play("frames 30");
        // Each pass deals with one view: the box screen gets two drags with waits around them, any
        // other view gets a back. The limit of ten passes turns a view that never closes into a
        // failed assertion instead of an endless loop.
        for (int views = 0; views < 10 && View() != "ui_store_view"; ++views)
            Play(View() == "ui_open_lootbox_view" ? "wait 1\ndrag Touch 0 1\nwait 2\ndrag Touch 0 1\nwait 2"
                                                  : "wait 1\nback\nframes 30");
        ASSERT_EQ(View(), "ui_store_view");
    }
    /// The texts that the tile shows.
    static std::vector<std::string> Texts(const Component& tile) {
        // Hidden labels and empty ones are left out, so a text found here is one that the player
        // can read on the tile.
        std::vector<std::string> texts;
        for (const Ref<TextLabel>& label : tile.Owner().GetComponentsInChildren<TextLabel>())
            if (label->Owner().ActiveInHierarchy() && !label->Text().empty())
                texts.push_back(label->Text());
        return texts;
    }
    // Writes each cell as its widget, one space and its product id, in page order. A cell without
    // a product keeps the space, as in "widget_banner ", so the expected strings need it too.
    static std::vector<std::string> Cells(const ShopScrollablePanel& panel) {
        std::vector<std::string> cells;
        for (const ShopWidgetInfo& info : panel.WidgetInfo())
            cells.push_back(info.Data->Widget + " " + info.Data->ProductId);
        return cells;
    }
};

TEST_F(Store, TheHomeButtonOpensOffersAndTheStoreTabSellsAPackOnceForADoubleTap) {
    // Ten keys pay for exactly one pack, as the balance of 0 at the end confirms. The coins are
    // read first because the player already holds some, and the pack must add to them.
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 10);
    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view");
    EXPECT_TRUE(IsOpen<OffersPanel>());
    EXPECT_FALSE(IsOpen<ShopPanel>());

    Play("frames 30\ntap StoreTab\nframes 5");
    ASSERT_TRUE(IsOpen<ShopPanel>());
    const Ref<ShopPanel> store = Scene::FindComponent<ShopPanel>();
    // The whole vector is compared, so both the set of cells and their order matter. Moving a cell
    // in the shop data means moving it here as well.
    std::vector<std::string> expected = {"widget_currency coins_small",
                                         "widget_currency coins_medium",
                                         "widget_currency coins_large",
                                         "widget_currency keys_small",
                                         "widget_currency keys_medium",
                                         "widget_currency keys_large",
                                         "widget_sectionHeader ",
                                         "widget_freeLootBox free_loot_box",
                                         "widget_tokenBox token_box",
                                         "widget_lootBox mystery_box",
                                         "widget_lootBox super_mystery_box",
                                         "widget_banner ",
                                         "widget_ruruvir ",
                                         "widget_character boltbot",
                                         "widget_sectionHeader ",
                                         "widget_bundle boost_bundle_small",
                                         "widget_bundle boost_bundle_large",
                                         "widget_sectionHeader ",
                                         "widget_coinDoubler coin_doubler",
                                         "widget_dynamicBundle ",
                                         "widget_sectionHeader ",
                                         "widget_freeRewardAd ",
                                         "widget_weeklyGift weekly_facebook_gift",
                                         "widget_socialMediaSectionHeader "};
    // The social tiles' ids differ only in the network, so the loop completes them, the first
    // being "free_social_media_facebook".
    for (const char* network : {"facebook", "twitter", "youtube", "instagram", "tiktok", "discord"})
        expected.push_back(std::string("widget_socialMediaReward free_social_media_") + network);
    EXPECT_EQ(Cells(*store), expected);
    Ref<CurrencyShopWidget> pack;
    // Several currency tiles are in the scene together, so the pack is picked by product id.
    // ProductData is tested before its Id is read, since a tile may be without a product.
    for (const Ref<CurrencyShopWidget>& tile : Scene::FindComponents<CurrencyShopWidget>())
        if (tile->ProductData && tile->ProductData->Id == "coins_medium" && tile->Owner().ActiveInHierarchy())
            pack = tile;
    ASSERT_TRUE(pack) << "the page's tile of the 3000-coin pack is live";
    // Two calls with no frame between them stand for a double tap: only something the first call
    // sets at once can stop the second. The coins must rise by 3000, not 6000.
    pack->HandleOnClickPurchaseButton();
    pack->HandleOnClickPurchaseButton();
    Play("wait-view ui_get_single_reward_view\nwait 2");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 3000);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 0);

    // One back leaves the reward view for the store and the next leaves the store for the main
    // menu, so the purchase has left no extra view in between.
    Play("back\nwait-view ui_store_view\nback\nwait-view ui_main_menu_view");
}

TEST_F(Store, ThePageSkipsUnknownTilesAndSectionsAndHidesASectionLeftEmpty) {
    // The layout is changed through the shared game data, which is what BuildShopPage reads, so no
    // file or copy of the data is involved.
    const Shared<ShopData> shop = GameDataManager::Instance().Shop();
    const auto cell = [](std::string widget, std::string product) {
        auto data = New<ShopWidgetData>();
        data->Widget = std::move(widget);
        data->ProductId = std::move(product);
        return data;
    };
    const auto section = [](std::string layout, std::vector<Shared<ShopWidgetData>> widgets) {
        auto data = New<ShopLayoutData>();
        data->Layout = std::move(layout);
        data->Widgets = std::move(widgets);
        return data;
    };
    // Four cases in one page: a known section whose only tile is unknown, an unknown section with
    // a known tile, a plain known section, and a section with no name. Three cells should survive,
    // coins_large, keys_small and keys_large, at indexes 0, 1 and 2.
    shop->ShopLayout = {section("widget_rowLayoutGroup", {cell("widget_nothing", "coins_small")}),
                        section("no_such_section", {cell("widget_currency", "coins_large")}),
                        section("widget_gridLayoutGroup", {cell("widget_currency", "keys_small")}),
                        section("", {cell("widget_currency", "keys_large")})};
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30\ntap StoreTab\nframes 5");
    const Ref<ShopPanel> store = Scene::FindComponent<ShopPanel>();
    // Building again by hand makes the result independent of what the tab built when it opened.
    // The list still holds three cells afterwards, so a build replaces the earlier cells rather
    // than adding to them.
    store->BuildShopPage();
    Play("frames 3");
    EXPECT_THAT(Cells(*store), testing::ElementsAre("widget_currency coins_large", "widget_currency keys_small",
                                                    "widget_currency keys_large"));
    // Only the row and the grid are known layouts, so four sections give two groups: index 0 is
    // the row, left without tiles, and index 1 is the grid holding keys_small.
    ASSERT_EQ(store->LayoutGroups().size(), 2u);
    EXPECT_FALSE(store->LayoutGroups()[0]->ActiveSelf()) << "the row of unknown tiles is hidden";
    EXPECT_TRUE(store->LayoutGroups()[1]->ActiveSelf());
    EXPECT_EQ(store->WidgetInfo()[0].Parent, store->WidgetInfo()[2].Parent)
        << "an unknown section's tiles and those of none sit on the page itself";

    // An empty layout must clear what the last build left. There is no Play before the checks, so
    // both lists have to be empty as soon as BuildShopPage returns.
    shop->ShopLayout.clear();
    store->BuildShopPage();
    EXPECT_TRUE(store->WidgetInfo().empty());
    EXPECT_TRUE(store->LayoutGroups().empty());
}

TEST_F(Store, ItOpensOnOffersUnlessOnlyTheStoreTabHasSomethingNewAndALinkAlwaysOpensOffers) {
    // Index 0 stands for Offers and 1 for the Store tab. The same context object is asked
    // throughout and its answer follows the badges, so the index is worked out at each call and
    // not kept from the first.
    ShopNavigationContext context;
    EXPECT_EQ(context.GetDefaultIndex(), 0);
    InGameNotificationsManager& badges = AppManagers::InGameNotifications();
    // The badge's path decides which tab it speaks for: one under "shop.store" turns the default
    // to 1, one under "shop.offers" turns it back to 0.
    badges.AddOrUpdateNotification("shop.store.sale", UINotificationType::Generic, DateTime(), true);
    EXPECT_EQ(context.GetDefaultIndex(), 1);
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 5");
    EXPECT_TRUE(IsOpen<ShopPanel>());
    Play("back\nwait-view ui_main_menu_view");

    // With something new on both tabs Offers wins; the Store tab is chosen only while it is the
    // one with news.
    badges.AddOrUpdateNotification("shop.offers.sale", UINotificationType::Generic, DateTime(), true);
    EXPECT_EQ(context.GetDefaultIndex(), 0);
    // Taking the Offers badge away makes the Store tab the default again. The link's check below
    // needs that: if Offers were the default already, opening on it would prove nothing, hence
    // ASSERT and not EXPECT.
    badges.RemoveNotification("shop.offers.sale", UINotificationType::Generic);
    ASSERT_EQ(context.GetDefaultIndex(), 1);

    // The request has to be recorded before Open runs, because it is what sends the store to
    // Offers. Opening also uses it up, so a later opening would not find it again.
    AppManagers::Popups().ReceiveExternalPopupRequest("offers_view");
    PopupOpeningExternalOffers().Open(PopupEntry());
    Play("wait-view ui_store_view\nframes 5");
    EXPECT_TRUE(IsOpen<OffersPanel>());
    EXPECT_FALSE(AppManagers::Popups().HasExternalPopupRequest("offers_view"));
}

TEST_F(Store, TheCoinDoublerTileOpensItsPopupWhoseBuyClosesItAndTakesTheTileAway) {
    // Sixty keys are the doubler's full price, so the balance ends at 0 after one purchase.
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 60);
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30\ntap StoreTab\nframes 5");
    Ref<CoinDoublerShopWidget> tile;
    // Drags first and looks afterwards, since a tile becomes live only when it scrolls into view.
    // Ten drags are the limit, so a missing tile ends in the assertion below.
    for (int drags = 0; drags < 10 && !tile; ++drags) {
        Play("drag List 0 150\nframes 60");
        for (const Ref<CoinDoublerShopWidget>& each : Scene::FindComponents<CoinDoublerShopWidget>())
            if (each->ShopWidgetData && each->Owner().ActiveInHierarchy())
                tile = each;
    }
    ASSERT_TRUE(tile) << "the Store tab sells the coin doubler";
    tile->HandleOnClickPurchaseButton();
    Play("wait-view ui_multiplier_upgrade_popup_view");
    // The popup shows the factor that the product gives, 2 for a doubler.
    EXPECT_EQ(Scene::FindComponent<MultiplierUpgradeWidget>()->ShownValue(), 2);
    // The tile only opened the popup; the purchase itself goes through the popup's slice. The
    // frames that follow leave time for the purchase and for the popup to close.
    Scene::FindComponent<MultiplierUpgradeSlice>()->OnPurchaseButtonPressed();
    Play("frames 120");
    EXPECT_EQ(View(), "ui_store_view") << "buying its own product closes the popup";
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 0);
    EXPECT_TRUE(Profile().Upgrades->HasModifierFor("doubleCoins"));
    // ActiveSelf asks about the tile's own switch. ActiveInHierarchy would also be false if merely
    // the page around it were hidden, which says nothing about the doubler.
    EXPECT_FALSE(tile->Owner().ActiveSelf()) << "a held doubler is not offered";
    EXPECT_FALSE(tile->ShouldShowWidget(*tile->ShopWidgetData));
}

TEST_F(Store, TheValuePackTileSellsEachPackInTurnAndGoesOnceAllAreOwned) {
    // The sum of the three prices, 14200. The balance must go 14200, 13000, 9000, 0, so a wrong
    // price at any step shows up in the last check.
    Profile().Wallet->SetCurrency(CurrencyType::Coins, 1200 + 4000 + 9000);
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30\ntap StoreTab\nframes 5");
    // Only the tiles in view are live: scroll down to it.
    Ref<DynamicBundleShopWidget> tile;
    for (int drags = 0; drags < 15 && !tile; ++drags) {
        Play("drag List 0 150\nframes 60");
        for (const Ref<DynamicBundleShopWidget>& each : Scene::FindComponents<DynamicBundleShopWidget>())
            if (each->ShopWidgetData && each->Owner().ActiveInHierarchy())
                tile = each;
    }
    ASSERT_TRUE(tile);
    // The tile is found once and kept for all three rounds: after each purchase the same object
    // must already offer the next pack. Its ProductData is therefore asserted and compared anew in
    // every round.
    for (const auto& [pack, price] :
         {std::pair{"value_pack_1", 1200}, {"value_pack_2", 4000}, {"value_pack_3", 9000}}) {
        ASSERT_TRUE(tile->ProductData);
        EXPECT_EQ(tile->ProductData->Id, pack);
        EXPECT_EQ(tile->ProductData->Cost->Value, price);
        tile->HandleOnClickPurchaseButton();
        Play("wait-view ui_get_single_reward_view");
        // A reward view for each of the pack's items.
        for (int views = 0; views < 8 && View() != "ui_store_view"; ++views)
            Play("wait 1\nback\nframes 30");
        ASSERT_EQ(View(), "ui_store_view");
    }
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), 0);
    EXPECT_FALSE(tile->Owner().ActiveSelf()) << "no pack is left";
    EXPECT_FALSE(tile->ShouldShowWidget(*tile->ShopWidgetData));
}

TEST_F(Store, ASocialTilePaysOnceOnLeavingThenOpensItsLinkAndTheSixthChangesTheHeader) {
    // Starting from 0 lets the later checks compare whole balances, 500 after the first tile up to
    // 3000 after the sixth.
    Profile().Wallet->SetCurrency(CurrencyType::Coins, 0);
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30\ntap StoreTab\nframes 5");
    // Jumps straight to the foot of the page, where position 0 is, instead of dragging there. The
    // frames after it let the tiles that came into view go live.
    Scene::FindComponent<ShopPanel>()->GetComponentInChildren<ScrollRect>()->SetVerticalNormalizedPosition(0);
    Play("frames 5");
    std::vector<Ref<SocialMediaRewardWidget>> tiles;
    for (const Ref<SocialMediaRewardWidget>& each : Scene::FindComponents<SocialMediaRewardWidget>())
        if (each->ShopWidgetData && each->Owner().ActiveInHierarchy())
            tiles.push_back(each);
    ASSERT_EQ(tiles.size(), 6u) << "the six networks' tiles are in view at the foot of the page";
    const Ref<SocialMediaSectionHeaderWidget> header = Scene::FindComponent<SocialMediaSectionHeaderWidget>();
    ASSERT_TRUE(header);
    // Kept as a string of its own, because the label's text is expected to be different once all
    // six rewards are claimed.
    const std::string firstHeadline = header->GetComponentInChildren<TextLabel>()->Text();

    const Ref<SocialMediaRewardWidget> first = tiles.front();
    // In this dialog Positive keeps the player in the game and Negative leaves for the link.
    // Declining must not use up the reward either: the same tile is the first one claimed in the
    // loop below.
    first->HandleClaimReward();
    Play("wait-view ui_dialog_window_popup_view\nframes 30\ntap Positive\nwait-view ui_store_view\nframes 30");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), 0) << "staying pays nothing";

    int coins = 0;
    for (const Ref<SocialMediaRewardWidget>& tile : tiles) {
        tile->HandleClaimReward();
        Play("wait-view ui_dialog_window_popup_view\nframes 30\ntap Negative\nwait-view ui_get_single_reward_view");
        // Checked while the reward view is still open, so the link has been opened by the time the
        // reward is shown and does not wait for the player to close it.
        EXPECT_EQ(Platform::UrlOpener::LastOpened(), tile->ShopWidgetData->Url) << "the link opens once it has paid";
        for (int views = 0; views < 8 && View() != "ui_store_view"; ++views)
            Play("wait 1\nback\nframes 30");
        ASSERT_EQ(View(), "ui_store_view");
        coins += 500;
        EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins);
    }
    // Compared only after the sixth claim, when the header has no reward left to advertise.
    EXPECT_NE(header->GetComponentInChildren<TextLabel>()->Text(), firstHeadline);

    // A claimed tile only visits: leaving opens the link and pays nothing more.
    first->HandleVisitSite();
    Play("wait-view ui_dialog_window_popup_view\nframes 30\ntap Negative\nwait-view ui_store_view\nframes 30");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins);
    EXPECT_EQ(Platform::UrlOpener::LastOpened(), first->ShopWidgetData->Url);
}

TEST_F(Store, TheFreeBoxIsCollectedThenTwoBoxesForVideosThenItCountsDownAndComesBackAfterItsWait) {
    // The two tests that play a rewarded video call this before anything else.
    AlwaysOnline::Install();
    ShopModel& shop = *Profile().Shop;
    const int wait = GameDataManager::Instance().Shop()->FreeStuff->FreeLootBoxTime;
    // Pins the wait at 14400 seconds, four hours. The "3h" looked for further down and the clock
    // case at the end count on that length.
    ASSERT_EQ(wait, 14400);
    // One second more than the whole wait has passed, so the box is ready at once and SecondsLeft
    // gives 0.
    shop.LastCollectedFreeLootboxTime = AppCore::Time().ClientTime().AddSeconds(-wait - 1);
    // The boxes come after the currency packs.
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30\ntap StoreTab\nframes 5\ndrag List 0 "
         "120\nframes 90");
    Ref<FreeLootBoxShopWidget> tile = Tile<FreeLootBoxShopWidget>();
    ASSERT_TRUE(tile) << "the free box's tile is in view";
    EXPECT_EQ(tile->SecondsLeft(), 0);

    // A double tap without a frame in between must open one box and start one wait.
    tile->HandleCollectButtonClicked();
    tile->HandleCollectButtonClicked();
    BackToTheStore();
    EXPECT_EQ(shop.AdLootBoxesClaimedCount, 0);
    // The game's clock runs on while the reward views are closed, so the value may lie up to 30
    // seconds from 14400.
    EXPECT_NEAR(tile->SecondsLeft(), wait, 30) << "the wait starts again, once for a double tap";
    // A copy of the time, against which the loop shows that the videos' boxes do not restart the
    // wait.
    const DateTime collected = shop.LastCollectedFreeLootboxTime;

    for (int video = 1; video <= 2; ++video) {
        // The tap on Ads starts the video and the one on FinishAd ends it. After the second box
        // the tile hides that button, as the script below expects.
        Play("tap Ads\nwait 6\ntap FinishAd\nwait 1");
        BackToTheStore();
        EXPECT_EQ(shop.AdLootBoxesClaimedCount, video);
        EXPECT_EQ(shop.LastCollectedFreeLootboxTime, collected) << "a video's box leaves the wait as it is";
    }
    Play("frames 5\nexpect-hidden Ads\nexpect-hidden Collect");
    EXPECT_THAT(Texts(*tile), testing::Contains("Collected"));
    // Slightly less than four hours is left, so the countdown's hours read 3.
    EXPECT_THAT(Texts(*tile), testing::Contains(testing::HasSubstr("3h")));

    // Four hours later the box is free again, and the videos count anew from its collection.
    shop.LastCollectedFreeLootboxTime = collected.AddSeconds(-wait);
    // The record was changed behind the tile's back, so the tile must be told to read it again
    // before Collect can be tapped.
    tile->Refresh();
    Play("frames 2\ntap Collect");
    BackToTheStore();
    EXPECT_EQ(shop.AdLootBoxesClaimedCount, 0);

    // A clock set back makes no second box and no wait beyond a whole one.
    shop.LastCollectedFreeLootboxTime = AppCore::Time().ClientTime().AddSeconds(3 * 3600);
    tile->Refresh();
    // The collection now lies three hours ahead, so a plain difference would give 14400 + 10800 =
    // 25200 seconds. The tile must hold the value at one whole wait.
    EXPECT_EQ(tile->SecondsLeft(), wait);
    // With time left the handler must do nothing, so the store stays the current view.
    tile->HandleCollectButtonClicked();
    Play("frames 10");
    EXPECT_EQ(View(), "ui_store_view");
}

TEST_F(Store, TheTokenBoxIsFreeOnceThenCostsThreeKeysAndEitherUsesUpTheFreeOne) {
    // Three keys pay for one box: a charge for the first, free one would leave nothing for the
    // second.
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 3);
    // The free box must still be unclaimed, or the tap on Free below would have no button to hit.
    ASSERT_FALSE(Profile().Shop->FreeTokenBoxClaimed);
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30\ntap StoreTab\nframes 5\ndrag List 0 "
         "120\nframes 90");
    const Ref<TokenBoxShopWidget> tile = Tile<TokenBoxShopWidget>();
    ASSERT_TRUE(tile);
    Play("tap Free");
    BackToTheStore();
    EXPECT_TRUE(Profile().Shop->FreeTokenBoxClaimed);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 3) << "the first is free";
    Play("frames 5\nexpect-hidden Free");

    tile->HandleOnClickPurchaseButton();
    BackToTheStore();
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 0) << "then it costs 3 keys";
}

TEST_F(Store, ACardShowsItsBuyButtonExactlyWhenSomethingButAVideoPaysAndItsVideoPays) {
    AlwaysOnline::Install();
    const Ref<ProductWidget> card = Instantiate(Assets::Load<ProductWidget>("store_boost_card"));
    // Searches hidden buttons as well, because the card switches Buy and Video on and off by
    // product. A name that no button carries gives a null Ref.
    const auto button = [&](const char* name) {
        for (const Ref<VORNButton>& each : card->Owner().GetComponentsInChildren<VORNButton>(true))
            if (each->Owner().Name() == name)
                return each;
        return Ref<VORNButton>();
    };
    const Ref<VORNButton> buy = button("Buy");
    // The cast gives null if the part named "Video" is another kind of button, and the assertion
    // after it catches that together with a missing Buy.
    const Ref<AdsButtonWidget> video = dynamic_cast<AdsButtonWidget*>(button("Video").Get());
    ASSERT_TRUE(buy && video);
    const Shared<ProductData> boards = GameDataManager::Instance().Products()->GetProduct("hoverboard_single");
    ASSERT_TRUE(boards);
    // Works on a copy, so the product in the shared data keeps its price. The copy gets a new
    // Currency object, since changing the old one through its pointer would change the original's
    // cost too.
    const auto byVideo = std::make_shared<ProductData>(*boards);
    // A price of no currency and value 0 that names an ad placement, so a video is the one way
    // left to pay.
    byVideo->Cost = std::make_shared<Currency>(CurrencyType::None, 0, "needHoverBoards");

    // Coins buy it: the buy button; a video only: the video button, and the buy button comes back for coins again.
    for (const auto& [product, buys, plays] :
         {std::tuple{boards, true, false}, {byVideo, false, true}, {boards, true, false}}) {
        card->SetData(product);
        EXPECT_EQ(buy->Owner().ActiveSelf(), buys) << product->Id << (buys ? "" : " by video");
        EXPECT_EQ(video->Owner().ActiveSelf(), plays);
    }

    // The video pays the placement's own reward, once, and tells the owner.
    Shared<RewardItemData> paid;
    // The callback writes to a local by reference, so paid stays null until the video has paid,
    // and the assertion on it shows that the owner was told.
    card->SetData(byVideo, {}, [&](const Shared<RewardItemData>& reward) { paid = reward; });
    const int before = Profile().Wallet->GetCurrency(CurrencyType::Hoverboards);
    Play("frames 30");
    video->FakeClick();
    Play("wait 6\ntap FinishAd\nwait 2");
    ASSERT_TRUE(paid);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Hoverboards), before + paid->Value);
    EXPECT_EQ(paid->Value, 2);

    // Once the placement is spent, neither button sells it.
    const Shared<AdPlacementData> placement = AdPlacementsManager::GetAdPlacementData({"needHoverBoards"});
    // Counts views until the placement reaches its cap. The video played above may already count
    // towards it, so the loop asks before each step, and its limit of five keeps a cap that is
    // never reached from hanging the test.
    for (int views = 0; views < 5 && !AppManagers::AdPlacements().IsAdPlacementCapped(placement); ++views)
        AppManagers::AdPlacements().NotifyRewardedAdShown(*placement);
    ASSERT_TRUE(AppManagers::AdPlacements().IsAdPlacementCapped(placement));
    // The views were reported to the manager and not through the card, so the card has to work out
    // its buttons again.
    card->Refresh();
    EXPECT_FALSE(buy->Owner().ActiveSelf());
    EXPECT_FALSE(video->Owner().ActiveSelf());
}

} // namespace
} // namespace VORN::Tarnox
