#include "records/economy/PromotionData.h"

#include "core/Lists.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "records/economy/ShopModel.h"
#include "records/requirements/RequirementsCollection.h"

namespace VORN::Tarnox {

struct ChallengeData;
struct LiveEventData;
struct ProductGroupData;

std::vector<Shared<BasePromotionDisplayData>> PromotionData::AllPromotionDisplays() const {
    std::vector<Shared<BasePromotionDisplayData>> displays{MeMenuPromotionDisplayData, HomeButtonPromotionDisplayData,
                                                           PopupPromotionDisplayData};
    displays.insert(displays.end(), ShopPromotionDisplayData.begin(), ShopPromotionDisplayData.end());
    displays.push_back(EndRunBannerDisplayData);
    std::erase(displays, nullptr);
    return displays;
}

Shared<BasePromotionDisplayData> PromotionData::GetDisplayOfType(DisplayInfoType type) const {
    return FindBy(AllPromotionDisplays(), &BasePromotionDisplayData::DisplayInfoType, type);
}

Shared<ShopPromotionDisplayData> PromotionData::GetShopDisplayDataBySubtype(PromotionShopWidgetType subType) const {
    return FindBy(ShopPromotionDisplayData, &ShopPromotionDisplayData::SubType, subType);
}

void PromotionData::ApplyDisplaysOverride() {
    if (!CommonDisplayData)
        return;
    for (const auto& display : AllPromotionDisplays()) {
        if (!display->SharedDisplayData)
            display->SharedDisplayData = CommonDisplayData->With(display->Overrider);
    }
}

void PromotionData::ImportVisuals(const PromotionData& other) {
    CommonDisplayData = other.CommonDisplayData;
    MeMenuPromotionDisplayData = other.MeMenuPromotionDisplayData;
    HomeButtonPromotionDisplayData = other.HomeButtonPromotionDisplayData;
    PopupPromotionDisplayData = other.PopupPromotionDisplayData;
    ShopPromotionDisplayData = other.ShopPromotionDisplayData;
    EndRunBannerDisplayData = other.EndRunBannerDisplayData;
    ApplyDisplaysOverride();
}

RewardList PromotionData::GetConsumablesFromPromoBundle() const {
    return ProductsData.size() == 1 ? ProductsData[0]->GetConsumablesInBundle() : RewardList();
}

bool PromotionData::HasMixedContent() const {
    if (ProductSales.empty() || ProductsData.size() != 1 || ProductsData[0]->ProductType != ProductType::Bundle)
        return false;
    const ProductData& bundle = *ProductsData[0];
    if (bundle.Items.empty()) {
        AppLegacyLoggers::Instance().Meta.Warning("The products of the bundle are not set! Or the bundle just contains "
                                                  "one item, we don't need a bundle fot a single item!");
    }
    return bundle.ContainsNonConsumable() && std::ranges::any_of(bundle.Items, &RewardItemData::IsConsumable);
}

int PromotionData::GetPurchaseCapForProduct(const ProductData& product) const {
    const auto sale = FindFirst(ProductSales, [&](const SalesData& each) { return product.MatchesSale(each); });
    return sale ? sale->PurchaseCap : 0;
}

Shared<SalesData> PromotionData::FindSalesFromProductId(std::string_view productId) const {
    return FindBy(ProductSales, &SalesData::ProductID, productId);
}

Shared<SalesData> PromotionData::FindSalesFromResolvedProduct(const ResolvedPromotionProduct& product) const {
    return FindFirst(ProductSales, [&](const SalesData& sale) { return product.MatchesSale(sale); });
}

Shared<TimeSlotData> ScheduledPromotionData::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

bool ScheduledPromotionData::InitTimeSlotData() const {
    if (TimeSlot())
        return true;
    AppLegacyLoggers::Instance().Meta.ErrorFormat("The timeSlot {0} from the ad-hoc promotion {1} is not valid.",
                                                  TimeSlotId, ID);
    return false;
}

void ScheduledPromotionData::InitPromotionData(Shared<Tarnox::PromotionData> promotionData) {
    PromotionData = std::move(promotionData);
    PromotionData->ApplyDisplaysOverride();
}

bool ScheduledPromotionData::IsPromotingAnyNonConsumables(const RewardList& rewards) const {
    return PromotionData && std::ranges::any_of(rewards, [&](const auto& reward) {
               return !reward->IsConsumable() &&
                      std::ranges::any_of(PromotionData->ProductsData,
                                          [&](const auto& product) { return product->ContainsItem(*reward); });
           });
}

void PromotionDataCollection::CollectAllPromotions() {
    std::ranges::stable_sort(UserCateredPromotions, {}, &UserCateredPromotionData::Priority);
    AllPromotions = AdHocPromotions;
    AllPromotions.insert(AllPromotions.end(), UserCateredPromotions.begin(), UserCateredPromotions.end());
    PromotionsMap.clear();
    for (const auto& promotion : Promotions)
        PromotionsMap.try_emplace(promotion->ID, promotion);
}

Shared<ScheduledPromotionData> PromotionDataCollection::GetScheduledDataPromotion(std::string_view promotionId,
                                                                                  bool activeOnly) const {
    return FindFirst(AllPromotions, [&](const ScheduledPromotionData& promotion) {
        return promotion.ID == promotionId && (!activeOnly || promotion.PromotionData);
    });
}

bool PromotionDataCollection::HasActivePromotion(std::string_view promotionId, SlotStatusLookup statusOf) const {
    const auto promotion = GetScheduledDataPromotion(promotionId, true);
    const auto slot = promotion ? promotion->TimeSlot() : nullptr;
    return slot && statusOf(*slot).Happening;
}

VORN_ENUM(PromotionType, Default, Recurring, RandomNotOwned, RandomNotOwnedNested, RandomNotOnSale);

VORN_REFLECT(SalesData) {
    FIELD(ProductGroupID, SerializedAs("productGroupID"), TypedKeyReference<ProductGroupData>());
    FIELD(ProductID, SerializedAs("productID"), TypedKeyReference<ProductData>());
    FIELD(NestedPromotionID, SerializedAs("nestedPromotionID"), TypedKeyReference<PromotionData>());
    FIELD(ItemAmount, SerializedAs("itemAmount"), MinimumValueAttribute(0));
    FIELD(DiscountPrice, SerializedAs("discountPrice"));
    FIELD(DiscountPercentage, SerializedAs("discountPercentage"), MinimumValueAttribute(0), MaximumValueAttribute(1));
    FIELD(ReplacementProductID, SerializedAs("replacementProduct"), TypedKeyReference<ProductData>());
    FIELD(PurchaseCap, SerializedAs("purchaseCap"), MinimumValueAttribute(0));
    FIELD(Weight, SerializedAs("weight"), MinimumValueAttribute(0));
}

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
    FIELD(CommonDisplayData, SerializedAs("sharedDisplay"), IgnoreIfDefault());
    FIELD(Requirements, SerializedAs("requirements"));
}

VORN_REFLECT(ScheduledPromotionData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute(), TypedKeyReference<PromotionData>());
    FIELD(TimeSlotId, SerializedAs("timeSlot"), RequiredAttribute(), TypedKeyReference<TimeSlotData>());
    FIELD(PromotionGroupID, SerializedAs("promotionGroupId"), IgnoreIfDefault());
}

VORN_REFLECT(UserCateredPromotionData, ScheduledPromotionData) {
    FIELD(OfferFrequency, SerializedAs("offerFrequency"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(Priority, SerializedAs("priority"));
}

VORN_REFLECT(PromotionDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Promotions, SerializedAs("promotions"));
    FIELD(AdHocPromotions, SerializedAs("adHocPromotions"));
    FIELD(UserCateredPromotions, SerializedAs("userCateredPromotions"));
}

} // namespace VORN::Tarnox
