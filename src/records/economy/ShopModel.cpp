/*
 * Keeps which promotions were offered, how often their products were bought and which free rewards
 * were taken. An offer is an instance stored under its promotion id, and purchases are counted on
 * the product entries inside it. SaveResolvedPromotion decides whether the stored offer still
 * holds and otherwise hands over to ReplaceResolvedPromotion. Changes are announced through
 * NotifyChanges.
 */
#include "records/economy/ShopModel.h"

#include "core/Lists.h"
#include "core/Reflect.h"
#include "records/economy/PromotionData.h"
#include "records/economy/SalesData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void ShopModel::ReplaceResolvedPromotion(const ScheduledPromotionData& promotionData, DateTime resolutionTime) {
    const auto instance = New<ResolvedPromotionInstance>();
    instance->OfferTime = resolutionTime;
    instance->TimeSlotId = promotionData.TimeSlotId;
    for (const auto& product : promotionData.PromotionData->ProductsData)
        instance->AddProduct(*product);
    // The new instance displaces the old one with its product entries, which is why the purchase
    // counts are lost.
    ResolvedPromotions[promotionData.ID] = instance;
    NotifyChanges();
}

void ShopModel::SaveResolvedPromotion(const ScheduledPromotionData& promotionData, DateTime resolutionTime) {
    const auto stored = GetResolvedPromotion(promotionData.ID);
    // With a slot of 24 hours, an offer stored 23 hours ago is kept and one stored exactly 24
    // hours ago is replaced. An offer dated after resolutionTime is replaced as well, or its
    // negative age would pass as young.
    if (stored && stored->OfferTime <= resolutionTime &&
        resolutionTime - stored->OfferTime < promotionData.TimeSlot()->Duration())
        return;
    ReplaceResolvedPromotion(promotionData, resolutionTime);
}

void ShopModel::AddProductToResolvedPromotion(const ScheduledPromotionData& promotionData,
                                              const ProductData& productData) {
    // A product already in the instance keeps its entry and with it its purchase count.
    if (FindProduct(promotionData.ID, productData))
        return;
    GetResolvedPromotion(promotionData.ID)->AddProduct(productData);
    NotifyChanges();
}

bool ShopModel::IncrementPurchaseCount(const ScheduledPromotionData& promotionData, const ProductData& productData) {
    const auto product = FindProduct(promotionData.ID, productData);
    if (!product)
        return false;
    // FindProduct hands out the stored entry itself, so this counts in the saved instance.
    ++product->PurchaseCount;
    NotifyChanges();
    return true;
}

int ShopModel::GetPurchaseCount(std::string_view promotionId, const ProductData& productData) const {
    const auto product = FindProduct(promotionId, productData);
    return product ? product->PurchaseCount : 0;
}

DateTime ShopModel::GetResolvedPromotionTime(std::string_view timeSlotId) const {
    // Starts at the minimum date, which any real offer time exceeds; several promotions may share
    // one slot, so all instances are looked through.
    DateTime latest;
    for (const auto& [id, instance] : ResolvedPromotions) {
        if (instance && instance->TimeSlotId == timeSlotId)
            latest = std::max(latest, instance->OfferTime);
    }
    return latest;
}

void ShopModel::DeleteResolvedPromotions(const std::vector<std::string>& promotionsToRemove) {
    // Ids without an instance are ignored, and nothing is announced unless an entry was really
    // erased.
    if (ResolvedPromotions.EraseIf([&](const auto& entry) { return Includes(promotionsToRemove, entry.first); }) > 0)
        NotifyChanges();
}

void ShopModel::UpdateLastCollectedFreeLootboxTime(DateTime time) {
    LastCollectedFreeLootboxTime = time;
    AdLootBoxesClaimedCount = 0;
    NotifyChanges();
}

void ShopModel::CollectAdLootBox() {
    ++AdLootBoxesClaimedCount;
    NotifyChanges();
}

void ShopModel::SetFreeTokenClaimed() {
    FreeTokenBoxClaimed = true;
    NotifyChanges();
}

void ShopModel::SetLastWeekFacebookGiftWasCollected(int occurrence) {
    LastWeekFacebookGiftWasCollected = occurrence;
    NotifyChanges();
}

void ShopModel::AddSocialMediaRewardsClaimed(const std::string& id) {
    // Keeps each id at most once, so claiming again neither grows the list nor announces a change.
    if (Includes(SocialMediaRewardsClaimed, id))
        return;
    SocialMediaRewardsClaimed.push_back(id);
    NotifyChanges();
}

Shared<ResolvedPromotionProduct> ShopModel::FindProduct(std::string_view promotionId,
                                                        const ProductData& productData) const {
    // Null both when the promotion has no instance and when its instance lacks the product;
    // callers need not tell the two apart.
    const auto instance = GetResolvedPromotion(promotionId);
    return instance ? instance->GetProduct(productData.Id) : nullptr;
}

VORN_REFLECT(ShopModel, ModelBase) {
    FIELD(ResolvedPromotions, SerializedAs("resolvedPromotions"));
    // The JSON key differs from the field's name; saved data is found by the key, so keep it when
    // renaming the field.
    FIELD(SocialMediaRewardsClaimed, SerializedAs("socialMediaLinksClicked"));
    FIELD(LastCollectedFreeLootboxTime, SerializedAs("lastCollectedFreeLootboxTime"));
    FIELD(AdLootBoxesClaimedCount, SerializedAs("adLootBoxesClaimedCount"));
    FIELD(LastWeekFacebookGiftWasCollected, SerializedAs("lastWeekFacebookGiftWasCollected"));
    FIELD(FreeTokenBoxClaimed, SerializedAs("freeTokenBoxClaimed"));
}

} // namespace VORN::Tarnox
