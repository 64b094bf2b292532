#pragma once

#include "records/economy/RewardItemData.h"
#include "records/powers/ModifierData.h"
#include "records/powers/ProductModifier.h"

namespace VORN::Tarnox {

struct LootBoxData;
struct ProductData;
struct SalesData;
struct ScheduledPromotionData;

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

enum class DiscountType { NoDiscount, DiscountPercentage, DiscountPrice };

/// What a sale changed on a product: for the screens to show, and for the next data pass to undo.
struct ProductSalesInfo {
    std::string SaleTimeSlotID;
    Shared<ProductData> ReplacedProduct;
    Shared<Currency> ReplacedPrice;
    float Discount = 0; ///< The old price for `DiscountPrice`; the factor paid for `DiscountPercentage`.
    Tarnox::DiscountType DiscountType = DiscountType::NoDiscount;
};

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

/// A copy of a template product, made for one sale of one promotion.
struct DynamicProductData : ProductData {
    explicit DynamicProductData(const ProductData& templateProduct);

    bool MatchesSale(const SalesData& sale) const override;

    std::weak_ptr<ScheduledPromotionData> ContainerPromotion; ///< Weak, because the promotion holds its products.
};

/// What the profile remembers of a dynamic product.
struct DynamicProductContent {
    bool MatchesContent(const SalesData& sale) const;

    int ItemAmount = 0;     ///< Of the main item, as offered.
    Shared<Currency> Price; ///< As offered; a sale with another amount or price is another offer.
};

/// The picture and menu model of the amounts from `Min` to `Max`.
struct CurrencyPackVisualData {
    std::string IconId;  ///< An image asset id.
    std::string ModelId; ///< A menu model's asset id.
    int Min = 0;         ///< The smallest amount, included,
    int Max = 0;         ///< to the largest, included.
};

struct CurrencyPackVisualsCollection {
    std::string ID;                                    ///< Names the set; nothing reads these sets yet.
    std::string IconId;                                ///< An image asset id.
    std::vector<Shared<CurrencyPackVisualData>> Packs; ///< Each for its range of amounts.
};

/// The game-data section "products".
struct ProductDataCollection : std::enable_shared_from_this<ProductDataCollection> {
    void RegisterReferences();
    const OrderedMap<std::string, Shared<ProductData>>& GetProducts() const { return Products; }
    Shared<ProductData> GetProduct(std::string_view id) const { return id.empty() ? nullptr : Products.ValueOr(id); }
    /// A product whose id is taken is left out.
    void AddProductsData(const std::vector<Shared<ProductData>>& products);
    /// Undoes every sale.
    void CleanSalesInfo();

    OrderedMap<std::string, Shared<ProductData>> Products; ///< Required; by product id, which is the product's own.
    /// Required; by id, which upgrade and multiplier rewards name.
    OrderedMap<std::string, Shared<ProductModifier>> Modifiers;
    /// By currency name; may be absent.
    OrderedMap<std::string, Shared<CurrencyPackVisualsCollection>> CurrencyPackVisuals; ///< By set id; may be absent.
};

} // namespace VORN::Tarnox
