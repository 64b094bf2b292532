/*
 * Answers questions about a product from its item list and its two prices, and binds the record to
 * JSON. Nothing is cached: each query reads the current fields, so a price or item list that a
 * sale has swapped shows up at once. The main item links the product's type to its items, and the
 * quantity is read from it. Queries about payment look at both prices, either of which may be
 * null.
 */
#include "records/economy/ProductData.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/economy/ProductItemsValidator.h"
#include "records/economy/SalesData.h"
#include "json/EnumAsString.h"
#include "json/JsonKey.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/RequiredIfAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

namespace {

// Reward types without a product counterpart give an empty optional. That equals no product type,
// so such an item is never picked as the main item of a product that isn't a bundle.
std::optional<ProductType> ProductTypeOf(RewardType type) {
    switch (type) {
    case RewardType::LootBox: return ProductType::LootBox;
    case RewardType::Currency: return ProductType::CurrencyPack;
    case RewardType::Character: return ProductType::Character;
    case RewardType::Hoverboard: return ProductType::Hoverboard;
    case RewardType::City: return ProductType::City;
    case RewardType::Upgrade: return ProductType::Upgrade;
    case RewardType::Powerup: return ProductType::Powerup;
    case RewardType::SeasonHuntToken: return ProductType::SeasonHuntToken;
    default: return std::nullopt;
    }
}
} // namespace

Shared<RewardItemData> ProductData::GetMainItem() const {
    // No reward type maps to `Bundle`, so the search below could not match one. The order of a
    // bundle's items therefore matters: the first stands for the whole.
    if (ProductType == ProductType::Bundle)
        return EntryAt(Items, 0);
    return FindFirst(Items, [&](const RewardItemData& item) { return ProductTypeOf(item.Type) == ProductType; });
}

int ProductData::GetMainQuantity() const {
    // A value of 0 or less still counts as one piece: 0 gives 1, 25 gives 25. A result of 0 thus
    // means only that the main item is missing.
    if (const auto item = GetMainItem())
        return std::max(item->Value, 1);
    EngineLog::Warning(Format("Could not find a main item for product {0} of type {1}.", Id, ProductType));
    return 0;
}

// Looks at the first loot box item only. Null means either that the product has none, which is
// normal and silent, or that its id names no loot box, which is logged.
Shared<LootBoxData> ProductData::GetAssociatedLootBox() const {
    const auto item = FindBy(Items, &RewardItemData::Type, RewardType::LootBox);
    if (!item)
        return nullptr;
    auto box = KeyReference<LootBoxData>::Get(item->ID);
    if (!box)
        EngineLog::Warning(Format("No loot box found with id {0} for shop item {1}.", item->ID, Id));
    return box;
}

RewardList ProductData::GetConsumablesInBundle() const {
    return ProductType == ProductType::Bundle ? FindAll(Items, &RewardItemData::IsConsumable) : RewardList();
}

bool ProductData::ContainsNonConsumable() const {
    // False for an empty list, because `all_of` holds when there is nothing to test.
    return !std::ranges::all_of(Items, &RewardItemData::IsConsumable);
}

bool ProductData::ContainsItemOfType(RewardType rewardType) const {
    return FindBy(Items, &RewardItemData::Type, rewardType) != nullptr;
}

bool ProductData::ContainsCurrencyOfType(CurrencyType currencyType) const {
    return FindBy(Items, &RewardItemData::GetCurrencyType, currencyType) != nullptr;
}

bool ProductData::ContainsItem(const RewardItemData& item) const {
    // Asks each item whether the content matches instead of comparing pointers, so an item from
    // another record can match.
    return std::ranges::any_of(Items, [&](const auto& own) { return own->MatchesContent(item); });
}

// Goes by the product's type alone, so a bundle gives false even when all its items are
// consumable.
bool ProductData::IsConsumableType() const {
    return ProductType == ProductType::CurrencyPack || ProductType == ProductType::LootBox ||
           ProductType == ProductType::SeasonHuntToken;
}

bool ProductData::IsCharacterTokenPack() const {
    // The size test must come first, as it guards the access to the first item.
    return Items.size() == 1 && Currency::IsTokenType(Items[0]->GetCurrencyType());
}

// The two prices are judged separately. A product that costs coins, with an advertisement as the
// alternative, is true both here and in `IsBuyableWithAds`; one without any price is false in
// both.
bool ProductData::IsBuyableWithoutAds() const {
    return (Cost && !Cost->IsAdCost()) || (AlternativeCost && !AlternativeCost->IsAdCost());
}

bool ProductData::IsBuyableWithAds() const {
    return (Cost && Cost->IsAdCost()) || (AlternativeCost && AlternativeCost->IsAdCost());
}

bool ProductData::IsBuyableWith(CurrencyType currencyType) const {
    return (Cost && Cost->CurrencyType == currencyType) ||
           (AlternativeCost && AlternativeCost->CurrencyType == currencyType);
}

std::string ProductData::GetAdPlacement() const {
    // A cost with an empty placement does not end the search; the alternative cost is asked next.
    if (Cost && !Cost->AdPlacement.empty())
        return Cost->AdPlacement;
    return AlternativeCost ? AlternativeCost->AdPlacement : "";
}

bool ProductData::MatchesSale(const SalesData& sale) const {
    // The id is compared without regard to case, and a sale that is not a product sale never
    // matches, whatever its id.
    return sale.IsProductSale() && EqualsIgnoreCase(sale.ProductID, Id);
}

// The cost is shared with the other product, not cloned, so a later change inside that object
// shows in both. The id is taken over too, while a map that holds this product keeps its old key.
void ProductData::OverwriteProductContent(const ProductData& other) {
    ProductType = other.ProductType;
    Id = other.Id;
    Name = other.Name;
    Description = other.Description;
    Icon = other.Icon;
    Cost = other.Cost;
    Items = other.Items;
}

VORN_ENUM(ProductType, CurrencyPack, LootBox, Character, Hoverboard, City, Upgrade, Bundle, Powerup, SeasonHuntToken);
VORN_ENUM(ProductOrigin, Default, Promotion, PromotionBundle, Event);

// `ProductSalesInfo` and `Origin` are not bound: they are set at run time and never come from the
// product's JSON.
VORN_REFLECT(ProductData) {
    FIELD(Id, SerializedAs("id"), JsonKey());
    FIELD(ProductType, SerializedAs("productType"), RequiredAttribute(), EnumAsString());
    FIELD(Name, SerializedAs("name"));
    FIELD(Description, SerializedAs("description"));
    FIELD(Icon, SerializedAs("icon"));
    FIELD(IsDynamic, SerializedAs("isDynamic"));
    // A dynamic template may leave its cost out, since a promotion's sale supplies it.
    FIELD(Cost, SerializedAs("cost"), RequiredIfAttribute("IsDynamic", false));
    FIELD(AlternativeCost, SerializedAs("alternativeCost"));
    FIELD(CanOnlyBeBoughtOnce, SerializedAs("canOnlyBeBoughtOnce"));
    // The lower limit of one item is set here; the upper limit and the permitted item types come
    // from `ProductItemsValidator`.
    FIELD(Items, SerializedAs("items"), RequiredAttribute(), ArrayMinItemsAttribute(1), ProductItemsValidator());
}

} // namespace VORN::Tarnox
