#include "records/economy/ProductData.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/economy/GameDataValidators.h"
#include "records/economy/PromotionData.h"

namespace VORN::Tarnox {

namespace {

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
    if (ProductType == ProductType::Bundle)
        return EntryAt(Items, 0);
    return FindFirst(Items, [&](const RewardItemData& item) { return ProductTypeOf(item.Type) == ProductType; });
}

int ProductData::GetMainQuantity() const {
    if (const auto item = GetMainItem())
        return std::max(item->Value, 1);
    EngineLog::Warning(Format("Could not find a main item for product {0} of type {1}.", Id, ProductType));
    return 0;
}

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
    return !std::ranges::all_of(Items, &RewardItemData::IsConsumable);
}

bool ProductData::ContainsItemOfType(RewardType rewardType) const {
    return FindBy(Items, &RewardItemData::Type, rewardType) != nullptr;
}

bool ProductData::ContainsCurrencyOfType(CurrencyType currencyType) const {
    return FindBy(Items, &RewardItemData::GetCurrencyType, currencyType) != nullptr;
}

bool ProductData::ContainsItem(const RewardItemData& item) const {
    return std::ranges::any_of(Items, [&](const auto& own) { return own->MatchesContent(item); });
}

bool ProductData::IsConsumableType() const {
    return ProductType == ProductType::CurrencyPack || ProductType == ProductType::LootBox ||
           ProductType == ProductType::SeasonHuntToken;
}

bool ProductData::IsCharacterTokenPack() const {
    return Items.size() == 1 && Currency::IsTokenType(Items[0]->GetCurrencyType());
}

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
    if (Cost && !Cost->AdPlacement.empty())
        return Cost->AdPlacement;
    return AlternativeCost ? AlternativeCost->AdPlacement : "";
}

bool ProductData::MatchesSale(const SalesData& sale) const {
    return sale.IsProductSale() && EqualsIgnoreCase(sale.ProductID, Id);
}

void ProductData::OverwriteProductContent(const ProductData& other) {
    ProductType = other.ProductType;
    Id = other.Id;
    Name = other.Name;
    Description = other.Description;
    Icon = other.Icon;
    Cost = other.Cost;
    Items = other.Items;
}

DynamicProductData::DynamicProductData(const ProductData& templateProduct) : ProductData(templateProduct) {
    ProductSalesInfo = nullptr;
    Origin = ProductOrigin::Default;
    for (auto& item : Items)
        item = item->Clone();
}

bool DynamicProductData::MatchesSale(const SalesData& sale) const {
    return ProductData::MatchesSale(sale) && GetMainQuantity() == sale.ItemAmount &&
           Currency::IsSamePrice(Cost, sale.DiscountPrice);
}

bool DynamicProductContent::MatchesContent(const SalesData& sale) const {
    return ItemAmount == sale.ItemAmount && Currency::IsSamePrice(Price, sale.DiscountPrice);
}

void ProductDataCollection::RegisterReferences() {
    TypedKeyReferences::CreateEntry<ProductData>().Register(
        [self = shared_from_this()]() -> auto& { return self->Products; });
}

void ProductDataCollection::AddProductsData(const std::vector<Shared<ProductData>>& products) {
    for (const auto& product : products)
        Products.try_emplace(product->Id, product);
}

void ProductDataCollection::CleanSalesInfo() {
    for (const auto& [id, product] : Products) {
        const auto sale = product ? std::exchange(product->ProductSalesInfo, nullptr) : nullptr;
        if (sale && sale->ReplacedProduct)
            product->OverwriteProductContent(*sale->ReplacedProduct);
        else if (sale && sale->ReplacedPrice)
            product->Cost = sale->ReplacedPrice;
    }
}

VORN_ENUM(ProductType, CurrencyPack, LootBox, Character, Hoverboard, City, Upgrade, Bundle, Powerup, SeasonHuntToken);
VORN_ENUM(ProductOrigin, Default, Promotion, PromotionBundle, Event);
VORN_ENUM(DiscountType, NoDiscount, DiscountPercentage, DiscountPrice);

VORN_REFLECT(ProductData) {
    FIELD(Id, SerializedAs("id"), JsonKey());
    FIELD(ProductType, SerializedAs("productType"), RequiredAttribute(), EnumAsString());
    FIELD(Name, SerializedAs("name"));
    FIELD(Description, SerializedAs("description"));
    FIELD(Icon, SerializedAs("icon"));
    FIELD(IsDynamic, SerializedAs("isDynamic"));
    FIELD(Cost, SerializedAs("cost"), RequiredIfAttribute("IsDynamic", false));
    FIELD(AlternativeCost, SerializedAs("alternativeCost"));
    FIELD(CanOnlyBeBoughtOnce, SerializedAs("canOnlyBeBoughtOnce"));
    FIELD(Items, SerializedAs("items"), RequiredAttribute(), ArrayMinItemsAttribute(1), ProductItemsValidator());
}

VORN_REFLECT(DynamicProductContent) {
    FIELD(ItemAmount, SerializedAs("itemAmount"));
    FIELD(Price, SerializedAs("price"));
}

VORN_REFLECT(CurrencyPackVisualData) {
    FIELD(IconId, SerializedAs("iconId"));
    FIELD(ModelId, SerializedAs("modelId"));
    FIELD(Min, SerializedAs("min"));
    FIELD(Max, SerializedAs("max"));
}

VORN_REFLECT(CurrencyPackVisualsCollection) {
    FIELD(ID, SerializedAs("id"));
    FIELD(IconId, SerializedAs("iconId"));
    FIELD(Packs, SerializedAs("packs"));
}

VORN_REFLECT(ProductDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Products, SerializedAs("products"), RequiredAttribute());
    FIELD(Modifiers, SerializedAs("modifiers"), RequiredAttribute());
    FIELD(CurrencyPackVisuals, SerializedAs("currencyPackVisuals"));
}

} // namespace VORN::Tarnox
