#pragma once

#include "core/Event.h"
#include "core/Task.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/economy/Spending.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"

namespace VORN::Tarnox {

struct CrewBonusEntryData;
struct SkinnableItemData;

/// Sells products for the game's own currencies, tells what is owned and which promotions run, and keeps the timers of
/// the free things. Reached as `AppManagers::Shop()`.
class ShopManager : public Trackable {
public:
    /// Claiming one of these is buying the product of that id.
    static constexpr std::array<std::string_view, 6> SocialMediaRewards{
        "free_social_media_facebook",  "free_social_media_twitter", "free_social_media_youtube",
        "free_social_media_instagram", "free_social_media_tiktok",  "free_social_media_discord"};

    /// The free box, whose cool-down and count of videos move when it is granted.
    static constexpr std::string_view FreeLootBoxProductId = "free_loot_box";
    /// Either token box uses up the one free token box.
    static constexpr std::string_view FreeTokenBoxProductId = "free_token_box";
    static constexpr std::string_view TokenBoxProductId = "token_box";

    /// `shortfall` opens the not-enough-currency screens; without one a short wallet only says so.
    explicit ShopManager(Shared<ICurrencyShortfall> shortfall = nullptr) : _shortfall(std::move(shortfall)) {}

    void Initialize();

    // Spending. Every spend of the game's own currencies goes through `Pay`.
    /// Asks whether the thing can happen, then whether the wallet can pay; only when both hold, charges the price and
    /// acts, in this frame. A wallet that cannot pay opens the not-enough screen where the payment asks for it.
    /// Outcomes: `Success`; `Error` with `Unavailable` when the thing cannot happen or no profile is loaded, and with
    /// `ActFailed` when the act threw, after the price was given back; `InsufficientFunds` with what is missing.
    PurchaseEventData Pay(Payment payment);
    /// Goes back from the not-enough screen that a payment's offer opened.
    void DismissShortfallOffer(bool unpause);
    /// Opens the not-enough screen of that currency, which closes itself, as though one were missing.
    void OfferCurrency(CurrencyType type);

    // Buying.
    /// Decides in a later frame, and always calls back. Nothing is charged unless the product can be granted.
    /// A wallet short of the cost opens the not-enough screen as `shortfall` says.
    Task<> TryPurchaseProduct(Shared<ProductData> product, Delegate<PurchaseEventData> purchaseCallback = nullptr,
                              ShortfallOffer shortfall = {});
    /// Takes the cost, if the wallet holds it; grants nothing.
    PurchaseEventData PurchaseWithCurrency(const Shared<ProductData>& product);
    /// Completes a purchase that is paid for, as by an advertisement.
    void ProcessPurchasedProduct(const Shared<ProductData>& product);
    static void AddProductToProfile(const ProductData& product, RewardOrigin origin);

    // Ownership. An item on trial counts as owned, though it can still be bought.
    /// A bundle with plain consumables in it is never owned, unless it can be bought only once.
    bool IsProductOwned(const ProductData& product) const;
    bool IsConsumableOwned(const ProductData& product) const;
    static bool IsLimitedConsumable(const RewardItemData& item);
    static bool IsProductItemOwned(const RewardItemData& productItem);
    /// The player has no more use for it.
    static bool IsCurrencyOwned(CurrencyType currencyType);
    static bool HasNotOwnedItems(const ProductData& product);
    /// The group's products that sell any skin of the item, once for each.
    static std::vector<Shared<ProductData>> GetProductsWithItemInGroup(const SkinnableItemData& itemData,
                                                                       std::string_view groupId);
    /// Those that grant that skin; every skin brings the first one with it.
    static std::vector<Shared<ProductData>>
    GetProductsWithItemInGroup(const SkinnableItemData& itemData, std::string_view skinId, std::string_view groupId);
    /// Null once all are bought.
    static Shared<ProductData> GetNextValuePackProduct();
    static Shared<ProductData> GetCoinDoublerProduct();

    // Promotions. Active means resolved and happening; valid, that it also has that kind of display.
    bool IsPromotionProduct(std::string_view productId) const { return ProductPromotions.contains(productId); }
    /// The promotion that sells it, or null.
    Shared<ScheduledPromotionData> FindPromotionOf(std::string_view productId) const;
    Shared<ScheduledPromotionData> FindPromotionOf(const ProductData& product) const;
    static bool IsPromotionActive(const ScheduledPromotionData& promotionData);
    static bool IsValidPromotion(const ScheduledPromotionData& data, DisplayInfoType displayType);
    std::vector<Shared<ScheduledPromotionData>> GetActivePromotions() const;
    /// Resolved or not.
    static std::vector<Shared<ScheduledPromotionData>> GetActivePromotionsForTime(DateTime time);
    /// Of those with something left to buy, the last with the highest priority; never one below 0.
    Shared<ScheduledPromotionData> GetActivePromotionByDisplayType(DisplayInfoType displayType) const;
    std::vector<Shared<ScheduledPromotionData>> FindPromotionsByGroupId(std::string_view promotionGroupId) const;
    Shared<ScheduledPromotionData> FindValidPromotionForWidget(const ShopWidgetData& shopWidgetData) const;
    bool IsAnyPromotionShopWidgetActive(PromotionShopWidgetType subType) const;
    Shared<ShopPromotionDisplayData>
    GetPromotionDisplayDataBySubtypeForProduct(PromotionShopWidgetType type, std::string_view productId,
                                               std::string_view replacedProductId) const;
    static Shared<PromotionData> GetPromotionData(std::string_view promotionId);
    static Shared<ScheduledPromotionData> GetScheduledPromotionData(std::string_view promotionId);
    /// Nothing of it is left to buy.
    static bool ArePromotionProductsOwned(std::string_view promotionId);
    static bool ArePromotionProductsOwned(const PromotionData& promotion);
    bool AllPromotionsInGroupOwned(std::string_view promotionGroupId) const;
    static bool AreProductItemsInPromotion(const ProductData& product);
    /// The season's crew bonuses of what the cell's promotion group sells.
    std::vector<CrewBonusEntryData> BonusEntriesForWidgetData(const ShopWidgetData& data) const;

    // For the data pass.
    /// Forgets the stored instances of promotions that the game data no longer schedules.
    static void CleanupResolvedPromotions();
    /// `newMapping` leads from product id to promotion id. The pass then fills `ProductPromotions` and
    /// `ResolvedPromotions` as it resolves, so that a promotion's requirements and strategy see those resolved before
    /// it.
    void SetNewProductPromotionMapping(OrderedMap<std::string, std::string> newMapping,
                                       std::vector<Shared<ScheduledPromotionData>> resolvedPromotions);

    // Free things.
    /// Seconds; negative once the wait is over, never above a whole cool-down.
    static int GetTimeToNextFreeLootBox();
    static bool IsFreeLootBoxAvailable() { return GetTimeToNextFreeLootBox() < 1; }
    static bool CanGetFreeLootBoxFromAds();
    static void HandleCollectFreeLootBox();
    static void HandleCollectFreeAdLootBox();
    static bool HasCollectedFreeTokenBox();
    static void SetFreeTokenBoxClaimed();
    static bool IsFacebookWeeklyGiftAvailable();
    static void CollectWeeklyFacebookGift();
    static bool IsSocialMediaRewardClaimed(std::string_view id);
    static bool AllSocialMediaRewardsClaimed();
    void SetSocialMediaRewardClaimed(const std::string& id);
    static RewardOrigin GetSourceFromSocialMediaLink(std::string_view url);

    Event<Shared<ProductData>> PurchaseComplete; ///< The product is already in the profile.
    Event<> OnAllSocialMediaClaimed;
    std::vector<Shared<ScheduledPromotionData>> ResolvedPromotions; ///< By the last data pass, in its order.
    OrderedMap<std::string, std::string> ProductPromotions;         ///< Product id to the promotion that sells it.

private:
    PurchaseEventData Purchase(const Shared<ProductData>& product, ShortfallOffer shortfall);
    static void MarkFreeThingTaken(const ProductData& product);
    static void ForceSavePurchaseCountForProduct(const ScheduledPromotionData& promotionData,
                                                 const ProductData& productData);

    Shared<ICurrencyShortfall> _shortfall;
};

} // namespace VORN::Tarnox
