/*
 * Gathers a promotion's displays, hands them their common texts, and answers questions about the
 * products and sales it offers. The display methods work on one combined list, so a new kind of
 * display has to be added there to be found and to receive texts. The product methods read
 * `ProductsData`, which the data pass fills, while the sale lookups read `ProductSales`, which
 * comes from JSON. Until that pass has run, the product methods find nothing.
 */
#include "records/economy/PromotionData.h"

#include "core/Lists.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/economy/ResolvedPromotionProduct.h"
#include "json/EnumAsString.h"
#include "json/IgnoreIfDefault.h"
#include "json/JsonKey.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/MaximumValueAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

struct ChallengeData;
struct LiveEventData;
struct ProductGroupData;

// The order decides which display wins when a search takes the first match: Me menu, home button,
// popup, shop widgets as listed, end-run banner.
std::vector<Shared<BasePromotionDisplayData>> PromotionData::AllPromotionDisplays() const {
    std::vector<Shared<BasePromotionDisplayData>> displays{MeMenuPromotionDisplayData, HomeButtonPromotionDisplayData,
                                                           PopupPromotionDisplayData};
    displays.insert(displays.end(), ShopPromotionDisplayData.begin(), ShopPromotionDisplayData.end());
    displays.push_back(EndRunBannerDisplayData);
    // A display that the data leaves out is null. Dropping those here lets the callers dereference
    // every entry.
    std::erase(displays, nullptr);
    return displays;
}

Shared<BasePromotionDisplayData> PromotionData::GetDisplayOfType(DisplayInfoType type) const {
    // Several shop widgets can share one display type, and this finds the first of them;
    // `GetShopDisplayDataBySubtype` tells them apart.
    return FindBy(AllPromotionDisplays(), &BasePromotionDisplayData::DisplayInfoType, type);
}

Shared<ShopPromotionDisplayData> PromotionData::GetShopDisplayDataBySubtype(PromotionShopWidgetType subType) const {
    return FindBy(ShopPromotionDisplayData, &ShopPromotionDisplayData::SubType, subType);
}

void PromotionData::ApplyDisplaysOverride() {
    // Without common texts nothing is assigned, not even for a display that has an override.
    if (!CommonDisplayData)
        return;
    for (const auto& display : AllPromotionDisplays()) {
        // Each display gets its own merged copy, so their texts can differ. One that already has a
        // copy is skipped, so repeated calls are harmless, but a later change to
        // `CommonDisplayData` does not reach it.
        if (!display->SharedDisplayData)
            display->SharedDisplayData = CommonDisplayData->With(display->Overrider);
    }
}

// Copies pointers, so both promotions hold the same display objects afterwards, and a display the
// other lacks becomes null here too. Sales, products and priority stay as they were.
void PromotionData::ImportVisuals(const PromotionData& other) {
    CommonDisplayData = other.CommonDisplayData;
    MeMenuPromotionDisplayData = other.MeMenuPromotionDisplayData;
    HomeButtonPromotionDisplayData = other.HomeButtonPromotionDisplayData;
    PopupPromotionDisplayData = other.PopupPromotionDisplayData;
    ShopPromotionDisplayData = other.ShopPromotionDisplayData;
    EndRunBannerDisplayData = other.EndRunBannerDisplayData;
    // Must follow the assignments, as it works on the imported displays. Those that already carry
    // texts keep them; the rest receive them for both promotions.
    ApplyDisplaysOverride();
}

RewardList PromotionData::GetConsumablesFromPromoBundle() const {
    // The size test guards the access to the first product; a single product that isn't a bundle
    // also gives an empty list.
    return ProductsData.size() == 1 ? ProductsData[0]->GetConsumablesInBundle() : RewardList();
}

bool PromotionData::HasMixedContent() const {
    if (ProductSales.empty() || ProductsData.size() != 1 || ProductsData[0]->ProductType != ProductType::Bundle)
        return false;
    const ProductData& bundle = *ProductsData[0];
    // An empty bundle is only logged here. The result is then false, because neither test below
    // finds an item.
    if (bundle.Items.empty()) {
        AppLegacyLoggers::Instance().Meta.Warning("The products of the bundle are not set! Or the bundle just contains "
                                                  "one item, we don't need a bundle fot a single item!");
    }
    // Both kinds must be present: coins with a character give true, coins with a loot box give
    // false if both are consumable.
    return bundle.ContainsNonConsumable() && std::ranges::any_of(bundle.Items, &RewardItemData::IsConsumable);
}

int PromotionData::GetPurchaseCapForProduct(const ProductData& product) const {
    // The product decides whether a sale is its own, through a virtual call, so a derived product
    // can match differently. The first matching sale counts, and a cap of 0 looks the same as no
    // sale.
    const auto sale = FindFirst(ProductSales, [&](const SalesData& each) { return product.MatchesSale(each); });
    return sale ? sale->PurchaseCap : 0;
}

Shared<SalesData> PromotionData::FindSalesFromProductId(std::string_view productId) const {
    // Looks at the id alone, without the product-sale test in `ProductData::MatchesSale`, so a
    // sale of another kind with this id is found as well.
    return FindBy(ProductSales, &SalesData::ProductID, productId);
}

Shared<SalesData> PromotionData::FindSalesFromResolvedProduct(const ResolvedPromotionProduct& product) const {
    // Leaves the matching rule to the resolved product and returns the first sale it accepts, or
    // null.
    return FindFirst(ProductSales, [&](const SalesData& sale) { return product.MatchesSale(sale); });
}

VORN_ENUM(PromotionType, Default, Recurring, RandomNotOwned, RandomNotOwnedNested, RandomNotOnSale);

// `ProductsData` is not bound, since it is worked out by the data pass.
VORN_REFLECT(PromotionData) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(Priority, SerializedAs("priority"), IgnoreIfDefault());
    FIELD(AdvertisedAddedValueAmount, SerializedAs("advertisedAddedValueAmount"), IgnoreIfDefault());
    FIELD(LinkedEventId, SerializedAs("linkedEvent"), IgnoreIfDefault(), TypedKeyReference<LiveEventData>());
    FIELD(LinkedChallengeId, SerializedAs("linkedChallenge"), IgnoreIfDefault(), TypedKeyReference<ChallengeData>());
    FIELD(PromotionType, SerializedAs("type"), EnumAsString(), IgnoreIfDefault());
    FIELD(ProductSales, SerializedAs("productSales"), ArrayMinItemsAttribute(1));
    FIELD(MeMenuPromotionDisplayData, SerializedAs("meMenu"), IgnoreIfDefault());
    FIELD(HomeButtonPromotionDisplayData, SerializedAs("homeButton"), IgnoreIfDefault());
    FIELD(PopupPromotionDisplayData, SerializedAs("popup"), IgnoreIfDefault());
    FIELD(ShopPromotionDisplayData, SerializedAs("shopWidgets"), IgnoreIfDefault());
    FIELD(EndRunBannerDisplayData, SerializedAs("endRunBanner"), IgnoreIfDefault());
    // Holds the common texts as loaded; the merged copy in each display is derived from them and
    // is not bound.
    FIELD(CommonDisplayData, SerializedAs("sharedDisplay"), IgnoreIfDefault());
    FIELD(Requirements, SerializedAs("requirements"));
}

} // namespace VORN::Tarnox
