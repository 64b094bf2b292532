#pragma once

#include "records/economy/ProductSalesInfo.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

struct LootBoxData;
struct SalesData;

enum class ProductType {
    CurrencyPack,
    LootBox,
    Character,
    Hoverboard,
    City,
    Upgrade,
    Bundle,
    Powerup,
    SeasonHuntToken
};

/// What added a product to a shop group.
enum class ProductOrigin { Default, Promotion, PromotionBundle, Event };

/// Something to buy or hand out. Sales change the installed record in place, so its cost is always today's.
struct ProductData {
    virtual ~ProductData() = default;

    const std::string& JsonKey() const { return Id; }

    /// A bundle's first item; else the first item of the product's own kind, or null.
    Shared<RewardItemData> GetMainItem() const;
    /// At least 1; 0 without a main item.
    int GetMainQuantity() const;
    Shared<LootBoxData> GetAssociatedLootBox() const;
    /// Empty for anything but a bundle.
    RewardList GetConsumablesInBundle() const;

    bool ContainsNonConsumable() const;
    bool ContainsItemOfType(RewardType rewardType) const;
    bool ContainsCurrencyOfType(CurrencyType currencyType) const;
    bool ContainsItem(const RewardItemData& item) const;
    bool IsConsumableType() const;
    bool IsCharacterTokenPack() const;

    /// Also when an advertisement pays.
    bool IsFree() const { return Cost && (Cost->CurrencyType == CurrencyType::None || Cost->Value == 0); }
    bool IsBuyableWithoutAds() const;
    bool IsBuyableWithAds() const;
    bool IsBuyableWith(CurrencyType currencyType) const;
    /// Of the cost, else of the alternative cost; may be empty.
    std::string GetAdPlacement() const;

    virtual bool MatchesSale(const SalesData& sale) const;
    /// Takes all but the buy-once flag, the alternative cost and `IsDynamic`.
    void OverwriteProductContent(const ProductData& other);

    std::string Id; ///< Unique among the products; what shops, sales and rewards name.
    /// Required; picks the main item among `Items`. An unknown name reads as `CurrencyPack`.
    Tarnox::ProductType ProductType = ProductType::CurrencyPack;
    std::string Name;                 ///< A text key.
    std::string Description;          ///< A text key.
    std::string Icon;                 ///< An image asset id; empty for none.
    bool IsDynamic = false;           ///< A template, whose cost and amount come from a promotion's sale.
    Shared<Currency> Cost;            ///< Required unless dynamic; without it the product cannot be bought.
    Shared<Currency> AlternativeCost; ///< A second way to pay, e.g. an advertisement; may be null.
    bool CanOnlyBeBoughtOnce = false; ///< Once bought it stays owned, and a second purchase is refused.
    /// One or more, one unless a bundle; an empty list, or an item that cannot be granted, fails the purchase.
    RewardList Items;

    Shared<Tarnox::ProductSalesInfo> ProductSalesInfo; ///< Null unless a sale applies.
    ProductOrigin Origin = ProductOrigin::Default;
};

} // namespace VORN::Tarnox
