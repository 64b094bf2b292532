/*
 * Builds single store tiles on the open store page and checks how they react to a connection, a
 * watched video and claimed rewards. The set-up brings the game to the store, and a helper then
 * instantiates a tile from its template and binds it to a cell made by the test. The tests act
 * through the tile or the shop manager, let some frames pass, and read the tile's parts, the
 * wallet and the shop's stored state.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/AlwaysOnline.h"
#include "game_support/FaultyServer.h"
#include "game_support/GameTest.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/ads/controls/RewardedAdWatchingControl.h"
#include "meta/economy/ShopManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/screens/OffersPanel.h"
#include "meta/store/screens/ShopScrollablePanel.h"
#include "meta/store/widgets/FreeRewardAdBasedShop.h"
#include "meta/store/widgets/FreeStuffSocialProviderEntry.h"
#include "meta/store/widgets/SocialMediaSectionHeaderWidget.h"
#include "platform/HttpClient.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopModel.h"
#include "records/economy/ShopWidgetData.h"
#include "records/economy/WalletModel.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {
namespace {

/// A returning player in the store, on a server with its sign-in stand-in.
class FreeStuff : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        server.emplace();
        Platform::HttpNetwork::SetOffline(false);
        FinishStartUp();
        Play("wait-view ui_main_menu_view");
        AppManagers::InGameNotifications().ClearNotifications("shop");
        Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30");
    }

    /// A tile of that template on the open page, bound to the cell.
    template <class T>
    static Ref<T> Bound(const char* templateId, Shared<ShopWidgetData> cell) {
        // The tile is placed under a panel that is active in the hierarchy; if several are, the
        // last one found is used.
        Ref<Transform> page;
        for (const Ref<OffersPanel>& each : Scene::FindComponents<OffersPanel>())
            if (each->Owner().ActiveInHierarchy())
                page = &each->GetTransform();
        const Ref<T> tile = Instantiate(Assets::Load<T>(templateId), page);
        // The cell is passed by value as a shared pointer, so moving it here leaves the caller's
        // own pointer usable for later questions to the tile.
        tile->BuildElement(std::move(cell), 0, {});
        return tile;
    }
    static Shared<ShopWidgetData> Cell(const char* product) {
        auto cell = New<ShopWidgetData>();
        cell->ProductId = product;
        cell->Text = "ui.store.freeCoinsAd";
        return cell;
    }
    // Inactive parts are searched too, and the first part with the name decides. A part under a
    // hidden parent counts as not shown, and so does a name that is not found.
    static bool Shows(const Component& tile, std::string_view name) {
        for (const Ref<Transform>& part : tile.GetComponentsInChildren<Transform>(true))
            if (part->Owner().Name() == name)
                return part->Owner().ActiveInHierarchy();
        return false;
    }

    std::optional<FaultyServer> server;
};

TEST_F(FreeStuff, TheWeeklyGiftInvitesToConnectThenIsCollectedOnceAWeek) {
    int purchases = 0;
    AppManagers::Shop().PurchaseComplete.Add(this, [&](const Shared<ProductData>&) { ++purchases; });
    const Shared<ShopWidgetData> cell = Cell("weekly_facebook_gift");
    const Ref<FreeStuffSocialProviderEntry> tile = Bound<FreeStuffSocialProviderEntry>("widget_weeklyGift", cell);
    // Before the connection the tile is due, but it offers "Connect" in place of the gift.
    ASSERT_TRUE(tile->ShouldShowWidget(*cell));
    EXPECT_TRUE(Shows(*tile, "Connect"));
    EXPECT_FALSE(Shows(*tile, "Gift"));
    EXPECT_EQ(tile->GetBreadcrumbNotificationPath(*cell), "shop.store.weeklyFacebookGift");

    Play("sign-in facebook Ann anns-password\nframes 10");
    EXPECT_TRUE(Shows(*tile, "Gift")) << "a connection refreshes the tile";
    EXPECT_FALSE(Shows(*tile, "Connect"));

    // The stored week is kept from before the collection, so the check below needs only a change
    // and no particular week number.
    const int before = Profile().Shop->LastWeekFacebookGiftWasCollected;
    ASSERT_TRUE(ShopManager::IsFacebookWeeklyGiftAvailable());
    // Collecting is not finished when the call returns, so frames are run before the purchase
    // count and the stored week are read.
    tile->CollectWeeklyReward();
    Play("frames 60");
    EXPECT_EQ(purchases, 1);
    EXPECT_NE(Profile().Shop->LastWeekFacebookGiftWasCollected, before) << "marked in the frame of the grant";
    EXPECT_FALSE(ShopManager::IsFacebookWeeklyGiftAvailable());
    EXPECT_FALSE(tile->Owner().ActiveSelf()) << "the week's gift is collected and the player is connected";
    EXPECT_FALSE(tile->ShouldShowWidget(*cell));

    // However the button is reached again, the week's gift never pays twice.
    tile->CollectWeeklyReward();
    Play("frames 60");
    EXPECT_EQ(purchases, 1);
}

TEST_F(FreeStuff, TheAdTilePaysItsPlacementsCoinsForAVideoAndOffersTheNext) {
    AlwaysOnline::Install();
    const Ref<FreeRewardAdBasedShop> tile = Bound<FreeRewardAdBasedShop>("widget_freeRewardAd", Cell(""));
    Play("frames 30");
    ASSERT_TRUE(tile->Owner().ActiveSelf()) << "the free-coins placement is in the game data";
    const Ref<RewardedAdWatchingControl> control = tile->GetComponentInChildren<RewardedAdWatchingControl>();
    // The pointer is tested before the placement is read, and a failure ends the test here, so the
    // later uses of the control are valid.
    ASSERT_TRUE(control && control->AdPlacementData);
    // The balance is taken before the click, so the check measures the video's payment alone,
    // which is 500 coins.
    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    tile->GetComponentInChildren<AdsButtonWidget>()->FakeClick();
    // The video needs time before it can be finished, and the payment and the next offer need time
    // after it.
    Play("wait 6\ntap FinishAd\nwait 2");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 500);
    EXPECT_TRUE(tile->Owner().ActiveSelf());
    EXPECT_TRUE(control->AdPlacementData) << "the next video is offered";
}

TEST_F(FreeStuff, TheSixthSocialRewardClaimedChangesTheSocialHeaderAtOnce) {
    auto cell = New<ShopWidgetData>();
    cell->Text = "ui.store.socialMediaRewardsHeadline";
    const Ref<SocialMediaSectionHeaderWidget> header =
        Bound<SocialMediaSectionHeaderWidget>("widget_socialMediaSectionHeader", cell);
    const auto title = [&] {
        for (const Ref<TextLabel>& label : header->GetComponentsInChildren<TextLabel>())
            if (label->Owner().Name() == "Title")
                return std::string(label->Text());
        return std::string("<none>");
    };
    Play("frames 2");
    EXPECT_EQ(title(), "Follow us");
    // Five of the six rewards are claimed first, with ids such as "free_social_media_facebook", to
    // show that the headline does not change early.
    for (const char* network : {"facebook", "twitter", "youtube", "instagram", "tiktok"})
        AppManagers::Shop().SetSocialMediaRewardClaimed(std::string("free_social_media_") + network);
    Play("frames 2");
    EXPECT_EQ(title(), "Follow us") << "five of six";
    // The sixth claim completes the set, and the header already on the page must change without
    // being built again.
    AppManagers::Shop().SetSocialMediaRewardClaimed("free_social_media_discord");
    Play("frames 2");
    // The title is compared with the widget's own replacement headline and with the literal words,
    // so a headline that was not translated would fail the second check.
    EXPECT_EQ(title(), SocialMediaSectionHeaderWidget::LocalizedReplacementHeadline());
    EXPECT_EQ(title(), "Thanks for following!");
}

} // namespace
} // namespace VORN::Tarnox
