/*
 * Walks the shop's active promotions and raises menu badges for what they offer. Two kinds come
 * out of the same pass: limited-time badges on the outfits and board upgrades among a product's
 * items, which carry the end of the promotion's time slot, and generic badges on free products
 * whose main item the player lacks. The current profile is needed for the second kind, so nothing
 * is raised without one.
 */
#include "meta/store/promotions/PromotionBadges.h"

#include "meta/economy/ShopManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/menus/InGameNotificationsHelper.h"

namespace VORN::Tarnox {

void PromotionBadges::TellBadges(InGameNotificationsManager& badges) {
    using Helper = InGameNotificationsHelper;
    const Shared<ProfileModel>& profile = _profiles.Current;
    if (!profile)
        return;
    for (const Shared<ScheduledPromotionData>& promotion : _shop.GetActivePromotions()) {
        // Promotions with no linked data or no products have nothing to flag, and skipping them
        // here also saves the time slot lookup.
        if (!promotion->PromotionData || promotion->PromotionData->ProductsData.empty())
            continue;
        // Looked up once for each promotion, as its limited-time badges share the same end.
        const DateTime end = SchedulerManager::GetTimeSlotStatus(promotion->TimeSlotId).EndTime;
        for (const Shared<ProductData>& product : promotion->PromotionData->ProductsData) {
            for (const Shared<RewardItemData>& reward : product->Items) {
                // Ownership is asked of the product, not of the single outfit, so one answer
                // covers all the outfits in a bundle.
                if (reward->Type == RewardType::Character && !_shop.IsProductOwned(*product)) {
                    const CharacterOutfitIdentifier id = reward->GetCharacterOutfitId();
                    // An outfit ID left empty stands for the default skin, so the badge is keyed
                    // to DefaultSkinId. The string view points into the local id, which outlives
                    // the call.
                    badges.AddOrUpdateNotification(
                        Helper::OutfitNotification(id.Character,
                                                   id.Outfit.empty() ? DefaultSkinId : std::string_view(id.Outfit)),
                        UINotificationType::LimitedTimeOffer, end, true);
                } else if (reward->Type == RewardType::Hoverboard) {
                    const BoardUpgradeIdentifier id = reward->GetBoardUpgradeId();
                    badges.AddOrUpdateNotification(
                        Helper::BoardUpgradeNotification(id.Board, id.Upgrade.empty() ? DefaultSkinId
                                                                                      : std::string_view(id.Upgrade)),
                        UINotificationType::LimitedTimeOffer, end, true);
                }
            }
            const Shared<RewardItemData> main = product->GetMainItem();
            // The null test on main must stay ahead of the inventory lookup, which dereferences
            // it. Here the single outfit is checked in the profile, unlike the product check
            // above.
            const bool freeOutfit = product->ProductType == ProductType::Character && product->IsFree() && main &&
                                    !profile->Characters->HasOutfit(main->GetCharacterOutfitId());
            const bool freeBoard = product->ProductType == ProductType::Hoverboard && product->IsFree() && main &&
                                   !profile->Boards->HasBoardUpgrade(main->GetBoardUpgradeId());
            // Keyed by product ID and given a default DateTime in place of the slot's end. It
            // comes on top of the item badges, so one product can raise both kinds.
            if (freeOutfit || freeBoard)
                badges.AddOrUpdateNotification(Helper::OffersFreeNonConsumable(product->Id),
                                               UINotificationType::Generic, DateTime(), true);
        }
    }
}

} // namespace VORN::Tarnox
