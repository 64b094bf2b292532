#pragma once

#include "records/economy/ProductData.h"
#include "records/economy/PromotionDisplayData.h"
#include "records/events/SchedulerData.h"

namespace VORN::Tarnox {

struct PromotionData;
struct RequirementsCollection;
struct ResolvedPromotionProduct;

/// One line of a promotion: it offers a product, or changes a product or a whole group while the promotion runs.
/// Of a fixed price, a percentage and a replacement only the first that is set applies.
struct SalesData {
    bool IsProductSale() const { return !ProductID.empty(); }
    bool IsGroupSale() const { return !ProductGroupID.empty(); }
    bool IsValidSale() const { return IsProductSale() || IsGroupSale(); }

    std::string ProductGroupID;     ///< A shop group whose products all go on sale; an unknown one changes nothing.
    std::string ProductID;          ///< The product offered or changed; an unknown one is left out, logged.
    std::string NestedPromotionID;  ///< For `RandomNotOwnedNested`: the promotion whose first sale this one takes.
    int ItemAmount = 0;             ///< For a dynamic product.
    Shared<Currency> DiscountPrice; ///< The price while on sale; also a dynamic product's price.
    /// The factor paid, from 0 to 1: 0.7 takes 30 % off; 0 for none. The price is rounded down.
    float DiscountPercentage = 0;
    /// A product whose content this one takes while on sale; an unknown one changes nothing.
    std::string ReplacementProductID;
    int PurchaseCap = 0; ///< Purchases in one offer, after which the product counts as sold out; 0 for none.
    int Weight = 0;      ///< Odds for the random types; 0 or more, 0 is drawn only when alone.

    // Set by the data pass.
    Shared<PromotionData> NestedPromotion;
    Shared<TimeSlotData> TimeSlot;
    Shared<ProductData> ReplacementProduct;
};

/// Which of its sales a promotion offers.
enum class PromotionType { Default, Recurring, RandomNotOwned, RandomNotOwnedNested, RandomNotOnSale };

/// What a promotion offers and how it looks; `ScheduledPromotionData` says when.
struct PromotionData {
    /// The first of that type, or null.
    Shared<BasePromotionDisplayData> GetDisplayOfType(DisplayInfoType type) const;
    Shared<Tarnox::ShopPromotionDisplayData> GetShopDisplayDataBySubtype(PromotionShopWidgetType subType) const;
    /// Gives each display its `SharedDisplayData`, once.
    void ApplyDisplaysOverride();
    /// Shares the other promotion's displays from now on.
    void ImportVisuals(const PromotionData& other);

    /// Empty unless the promotion offers exactly one product, a bundle.
    RewardList GetConsumablesFromPromoBundle() const;
    /// It offers one bundle, of things to use up and things to keep.
    bool HasMixedContent() const;
    /// 0 for none.
    int GetPurchaseCapForProduct(const ProductData& product) const;
    Shared<SalesData> FindSalesFromProductId(std::string_view productId) const;
    Shared<SalesData> FindSalesFromResolvedProduct(const ResolvedPromotionProduct& product) const;

    std::string ID; ///< Unique among the promotions; what the schedule names.
    /// Of the promotions that want one display the highest shows, the later on a tie; a negative one never.
    int Priority = 0;
    int AdvertisedAddedValueAmount = 0; ///< The extra value advertised, in percent; 0 or less shows none.
    std::string LinkedEventId;          ///< A live event's id, or empty; nothing reads it yet.
    std::string LinkedChallengeId;      ///< A challenge's id, or empty; the world tour opens on it.
    /// Which sales it offers; an unknown name reads as `Default`, which offers them all.
    Tarnox::PromotionType PromotionType = PromotionType::Default;
    std::vector<Shared<SalesData>> ProductSales; ///< One or more; without any the promotion offers nothing.
    /// Null, or a display of that kind, as are the next.
    Shared<Tarnox::MeMenuPromotionDisplayData> MeMenuPromotionDisplayData;
    Shared<Tarnox::HomeButtonPromotionDisplayData> HomeButtonPromotionDisplayData;
    Shared<Tarnox::PopupPromotionDisplayData> PopupPromotionDisplayData;
    std::vector<Shared<Tarnox::ShopPromotionDisplayData>> ShopPromotionDisplayData;
    Shared<Tarnox::EndRunBannerDisplayData> EndRunBannerDisplayData;
    Shared<SharedPromotionDisplayData> CommonDisplayData; ///< Texts that every display takes unless it has its own.
    Shared<RequirementsCollection> Requirements;          ///< What the player must meet; null for nothing.
    std::vector<Shared<ProductData>> ProductsData;        ///< What it offers now; set by the data pass.

private:
    std::vector<Shared<BasePromotionDisplayData>> AllPromotionDisplays() const;
};

/// A promotion in a time slot.
struct ScheduledPromotionData {
    virtual ~ScheduledPromotionData() = default;

    Shared<TimeSlotData> TimeSlot() const;
    /// By its own id or its group's.
    bool MatchesId(std::string_view id) const {
        return ID == id || (!PromotionGroupID.empty() && PromotionGroupID == id);
    }
    /// False, and logged, when the time slot does not exist.
    bool InitTimeSlotData() const;
    void InitPromotionData(Shared<Tarnox::PromotionData> promotionData);
    bool IsPromotingAnyNonConsumables(const RewardList& rewards) const;

    std::string ID;                              ///< Required; a promotion's id. An unknown one never runs, logged.
    std::string TimeSlotId;                      ///< Required; when it runs. An unknown slot never runs, logged.
    std::string PromotionGroupID;                ///< Names the shop widgets' group; empty for none.
    Shared<Tarnox::PromotionData> PromotionData; ///< Null until a data pass has resolved the promotion.
};

/// A promotion whose offer is drawn for each player.
struct UserCateredPromotionData : ScheduledPromotionData {
    int OfferFrequency = 0; ///< Seconds for which a draw stays.
    int Priority = 0;       ///< Lower is resolved first.
};

/// The game-data section "promotions".
struct PromotionDataCollection {
    /// Builds `AllPromotions` and `PromotionsMap`.
    void CollectAllPromotions();
    /// The first with that id; with `activeOnly`, the first that a data pass has resolved.
    Shared<ScheduledPromotionData> GetScheduledDataPromotion(std::string_view promotionId, bool activeOnly) const;
    /// It is resolved and its time slot is happening, as `statusOf` tells (the scheduler's status).
    bool HasActivePromotion(std::string_view promotionId, SlotStatusLookup statusOf) const;
    Shared<PromotionData> GetPromotionData(std::string_view promotionId) const {
        return PromotionsMap.ValueOr(promotionId);
    }

    std::vector<Shared<PromotionData>> Promotions;               ///< What each promotion offers, with its display.
    std::vector<Shared<ScheduledPromotionData>> AdHocPromotions; ///< Promotions in time slots.
    std::vector<Shared<UserCateredPromotionData>> UserCateredPromotions; ///< Promotions drawn for each player.
    std::vector<Shared<ScheduledPromotionData>> AllPromotions;           ///< Ad hoc, then user-catered by priority.
    OrderedMap<std::string, Shared<PromotionData>> PromotionsMap;
};

} // namespace VORN::Tarnox
