#pragma once

#include "records/economy/BasePromotionDisplayData.h"
#include "records/economy/EndRunBannerDisplayData.h"
#include "records/economy/HomeButtonPromotionDisplayData.h"
#include "records/economy/MeMenuPromotionDisplayData.h"
#include "records/economy/PopupPromotionDisplayData.h"
#include "records/economy/ProductData.h"
#include "records/economy/SalesData.h"
#include "records/economy/SharedPromotionDisplayData.h"
#include "records/economy/ShopPromotionDisplayData.h"

namespace VORN::Tarnox {

struct RequirementsCollection;
struct ResolvedPromotionProduct;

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
    std::string LinkedEventId;          ///< A live event's id, or empty.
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

} // namespace VORN::Tarnox
