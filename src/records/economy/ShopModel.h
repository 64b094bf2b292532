#pragma once

#include "records/economy/ProductData.h"
#include "records/economy/ResolvedPromotionInstance.h"
#include "records/economy/ResolvedPromotionProduct.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// The shop's memory: the promotions offered, and the free things collected.
class ShopModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "free_content.json";

    std::string_view Identifier() const override { return "freeContent"; }
    std::string_view FileName() const override { return FilePath; }

    Shared<ResolvedPromotionInstance> GetResolvedPromotion(std::string_view promotionId) const {
        return ResolvedPromotions.ValueOr(promotionId);
    }
    /// Stores the promotion's current products; its purchase counts start again.
    void ReplaceResolvedPromotion(const ScheduledPromotionData& promotionData, DateTime resolutionTime);
    /// The same, unless the stored instance is younger than the promotion's time slot is long.
    void SaveResolvedPromotion(const ScheduledPromotionData& promotionData, DateTime resolutionTime);
    /// The promotion must have an instance.
    void AddProductToResolvedPromotion(const ScheduledPromotionData& promotionData, const ProductData& productData);
    /// False when there is no entry to count in.
    bool IncrementPurchaseCount(const ScheduledPromotionData& promotionData, const ProductData& productData);
    int GetPurchaseCount(std::string_view promotionId, const ProductData& productData) const;
    /// The latest offer made in that slot; the minimum date without one.
    DateTime GetResolvedPromotionTime(std::string_view timeSlotId) const;
    void DeleteResolvedPromotions(const std::vector<std::string>& promotionsToRemove);

    /// Also starts the count of advertisement boxes again.
    void UpdateLastCollectedFreeLootboxTime(DateTime time);
    void CollectAdLootBox();
    void SetFreeTokenClaimed();
    void SetLastWeekFacebookGiftWasCollected(int occurrence);
    void AddSocialMediaRewardsClaimed(const std::string& id);

    OrderedMap<std::string, Shared<ResolvedPromotionInstance>> ResolvedPromotions; ///< By promotion id.
    std::vector<std::string> SocialMediaRewardsClaimed; ///< Product ids of the social-media rewards taken.
    DateTime LastCollectedFreeLootboxTime;              ///< The free box's wait counts from here.
    /// Boxes paid by advertisements since the free box; the shop's maximum stops more.
    int AdLootBoxesClaimedCount = 0;
    int LastWeekFacebookGiftWasCollected = 0; ///< An occurrence of the weekly gift's time slot.
    bool FreeTokenBoxClaimed = false;         ///< The one free token box was taken.

private:
    Shared<ResolvedPromotionProduct> FindProduct(std::string_view promotionId, const ProductData& productData) const;
};

} // namespace VORN::Tarnox
