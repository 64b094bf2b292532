/*
 * Checks when a promotion may pop up by itself, how its button looks before and after a purchase,
 * and which layout its products get. The fixture writes a small promotion table, starts the game
 * data and then asks PromotionsHelper about the promotions that ShopManager finds by id. Showing a
 * popup is imitated by resetting its cool-down, so no screen is opened for it. The layout tests
 * need none of this and build their promotions by hand.
 */
#include "content/gamedata/GameDataManager.h"
#include "game_support/MetaTest.h"
#include "meta/economy/DataProcessor.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/purchase/PurchaseDisplay.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/ShopModel.h"
#include "records/economy/WalletModel.h"

namespace VORN::Tarnox {
namespace {

// The helper keeps session state outside the fixture, so each test has to leave it reset for the
// next one.
class Promotions : public MetaTest {
protected:
    /// Two promotions of the daily slot, in this order, each selling `product` with a popup of `cooldown` seconds.
    void Promote(int cooldown, const std::string& product = "hoverboard_single") {
        const std::string popup = R"("popup": {"mainScreenCooldownSeconds": )" + std::to_string(cooldown) + "}";
        // Only "first" sells the given product; "second" sells headstart_single in either case, so
        // a test can make "first" owned and leave the other as it was.
        Change("promotions", R"({"promotions": [
            {"id": "first", "productSales": [{"productID": ")" +
                                 product + R"("}], )" + popup + R"(},
            {"id": "second", "productSales": [{"productID": "headstart_single"}], )" +
                                 popup + R"(}],
            "userCateredPromotions": [],
            "adHocPromotions": [{"id": "first", "timeSlot": "daily"}, {"id": "second", "timeSlot": "daily"}]})");
        Start();
        DataProcessor::ProcessData();
    }

    // The result is dereferenced unchecked by CanShow and Shown, so those two may be given only
    // ids that Promote has scheduled.
    static Shared<ScheduledPromotionData> Scheduled(std::string_view id) {
        return ShopManager::GetScheduledPromotionData(id);
    }
    static bool CanShow(std::string_view id) { return PromotionsHelper::CanShowPromotionPopup(*Scheduled(id)); }
    /// What showing the popup does to its cool-down.
    static void Shown(std::string_view id) {
        // The reference outlives the pointer that Scheduled returned, so it relies on the shop
        // still owning the promotion.
        const PromotionData& data = *Scheduled(id)->PromotionData;
        PromotionsHelper::ResetCooldownForPopup(*data.PopupPromotionDisplayData, data);
    }

    void TearDown() override { PromotionsHelper::ResetSession(); }
};

TEST_F(Promotions, ACooldownHoldsAcrossARestartAndTheNextPromotionMayShowMeanwhile) {
    SetTime("2025-01-06T12:00:00");
    Promote(3600);
    ASSERT_EQ(AppManagers::Shop().ResolvedPromotions.size(), 2u);
    EXPECT_TRUE(CanShow("first"));
    Shown("first");
    EXPECT_FALSE(CanShow("first"));
    EXPECT_TRUE(CanShow("second"));
    EXPECT_TRUE(PromotionsHelper::CanShowPromotionPopups());

    // A new start of the game forgets the memory, not the seen-state model.
    PromotionsHelper::ResetSession();
    // The popup was shown at 12:00:00 with 3600 seconds to wait. 3599 seconds have passed here,
    // and the next step, at exactly 3600, already allows it again: the end of the cool-down is
    // inclusive.
    SetTime("2025-01-06T12:59:59");
    EXPECT_FALSE(CanShow("first"));
    SetTime("2025-01-06T13:00:00");
    EXPECT_TRUE(CanShow("first"));
}

TEST_F(Promotions, APopupWithoutACooldownNeverShowsByItself) {
    // The popup data is still present with a cool-down of 0, so it is the number that blocks the
    // popup. An unknown id gives the same false and no error.
    Promote(0);
    EXPECT_FALSE(CanShow("first"));
    EXPECT_FALSE(PromotionsHelper::CanShowPromotionPopups());
    EXPECT_FALSE(PromotionsHelper::TryShowPromotionPopup());
    EXPECT_FALSE(PromotionsHelper::TryShowPromotionPopup("first"));
    EXPECT_FALSE(PromotionsHelper::TryShowPromotionPopup("no_such_promotion"));
}

TEST_F(Promotions, AnOwnedPromotionShowsNoPopupAndItsButtonOnlyViews) {
    Promote(3600, "value_pack_1");
    const PromotionData& data = *Scheduled("first")->PromotionData;
    BasePromotionDisplayData buy;
    buy.CallToActionType = "PurchaseOrView";
    EXPECT_EQ(PromotionsHelper::GetButtonVisualState(buy, data), PurchaseDisplayState::Purchase);

    Profile->Wallet->SetCurrency(CurrencyType::Coins, 1200);
    bool done = false;
    // The callback ignores its argument, so `done` proves only that the purchase came to an
    // answer. That it succeeded shows in the two expectations after it.
    Await(AppManagers::Shop().TryPurchaseProduct(data.ProductsData.front(), [&](const auto&) { done = true; }));
    ASSERT_TRUE(done);
    EXPECT_FALSE(CanShow("first"));
    EXPECT_EQ(PromotionsHelper::GetButtonVisualState(buy, data), PurchaseDisplayState::View);
}

TEST(PromotionLayouts, FollowTheDisplayOrTheNumberOfProducts) {
    // Items are the same for every type, a single board, so cases differ only in what they set
    // themselves.
    const auto product = [](ProductType type) {
        auto made = New<ProductData>();
        made->ProductType = type;
        made->Items = {New<RewardItemData>(RewardType::Hoverboard, "manta")};
        return made;
    };
    // With the Default sub-type only a count of three changes the layout; four falls back to the
    // single one. The last row shows that an explicit sub-type wins over the count.
    const struct {
        PromotionPopupType SubType;
        size_t Products;
        PromotionPopupType Expected;
    } cases[] = {
        {PromotionPopupType::Default, 1, PromotionPopupType::SingleProduct},
        {PromotionPopupType::Default, 2, PromotionPopupType::SingleProduct},
        {PromotionPopupType::Default, 3, PromotionPopupType::ThreeSeparateItems},
        {PromotionPopupType::Default, 4, PromotionPopupType::SingleProduct},
        {PromotionPopupType::TwoBundles, 3, PromotionPopupType::TwoBundles},
    };
    // The loop takes rows by reference, because the failure message subtracts the array's start
    // from the row's address to print its index.
    for (const auto& test : cases) {
        PromotionData data;
        data.PopupPromotionDisplayData = New<PopupPromotionDisplayData>();
        data.PopupPromotionDisplayData->SubType = test.SubType;
        // The product is made once and repeated, so all entries are the same object; only their
        // number matters here.
        data.ProductsData.assign(test.Products, product(ProductType::Character));
        EXPECT_EQ(PromotionsHelper::GetPromotionPopupTypeByPromotionProduct(data), test.Expected)
            << "case " << &test - cases;
    }

    // A single bundle of a board alone shows no thumbnails; one with coins beside it does.
    PromotionData bundle;
    bundle.ProductsData = {product(ProductType::Bundle)};
    EXPECT_FALSE(PromotionsHelper::ShouldShowThumbnails(bundle));
    // The bundle's product is changed in place, from one item to two, so nothing else differs
    // between the two checks.
    bundle.ProductsData.front()->Items.push_back(New<RewardItemData>(RewardType::Currency, "Coins", 500));
    EXPECT_TRUE(PromotionsHelper::ShouldShowThumbnails(bundle));
}

} // namespace
} // namespace VORN::Tarnox
