/*
 * Loads the promotions and their schedules, then builds one combined schedule list and an index by
 * id for the lookups. `CollectAllPromotions` has to run after loading and again after any change
 * to the source lists, because the lookups read only what it built.
 */
#include "records/economy/PromotionDataCollection.h"

#include "core/Lists.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/ValidatableDataAttribute.h"

#include <algorithm>

namespace VORN::Tarnox {

void PromotionDataCollection::CollectAllPromotions() {
    // Sorts ascending, so priority 1 comes before 5, and stable, so equal priorities keep their
    // order in the data.
    std::ranges::stable_sort(UserCateredPromotions, {}, &UserCateredPromotionData::Priority);
    // Assigning replaces the earlier list, so a second run does not pile up duplicates. Ad hoc
    // promotions come first and thus win a lookup by id.
    AllPromotions = AdHocPromotions;
    AllPromotions.insert(AllPromotions.end(), UserCateredPromotions.begin(), UserCateredPromotions.end());
    PromotionsMap.clear();
    // The first promotion with an id keeps it; a later one with the same id is left out of the
    // index.
    for (const auto& promotion : Promotions)
        PromotionsMap.try_emplace(promotion->ID, promotion);
}

Shared<ScheduledPromotionData> PromotionDataCollection::GetScheduledDataPromotion(std::string_view promotionId,
                                                                                  bool activeOnly) const {
    return FindFirst(AllPromotions, [&](const ScheduledPromotionData& promotion) {
        // With `activeOnly`, an entry without promotion data is passed over, and a later one with
        // the same id can still be returned.
        return promotion.ID == promotionId && (!activeOnly || promotion.PromotionData);
    });
}

bool PromotionDataCollection::HasActivePromotion(std::string_view promotionGroupId, SlotStatusLookup statusOf) const {
    return std::ranges::any_of(AllPromotions, [&](const Shared<ScheduledPromotionData>& promotion) {
        if (!promotion || promotion->PromotionGroupID != promotionGroupId)
            return false;
        // A promotion without a time slot never counts, and the status is asked only for slots of
        // the wanted group.
        const auto slot = promotion->TimeSlot();
        return slot && statusOf(*slot).Happening;
    });
}

VORN_REFLECT(PromotionDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Promotions, SerializedAs("promotions"));
    FIELD(AdHocPromotions, SerializedAs("adHocPromotions"));
    FIELD(UserCateredPromotions, SerializedAs("userCateredPromotions"));
}

} // namespace VORN::Tarnox
