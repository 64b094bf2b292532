/*
 * Ties a promotion id to a time slot id and resolves both in different ways. The slot is looked up
 * anew on each call, while the promotion is handed in once through `InitPromotionData` and kept.
 * Before that, the question about promoted rewards is answered with false.
 */
#include "records/economy/ScheduledPromotionData.h"

#include "foundation/logging/AppLegacyLoggers.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

Shared<TimeSlotData> ScheduledPromotionData::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

bool ScheduledPromotionData::InitTimeSlotData() const {
    // The slot found is not kept; this only checks that the id leads to one.
    if (TimeSlot())
        return true;
    AppLegacyLoggers::Instance().Meta.ErrorFormat("The timeSlot {0} from the ad-hoc promotion {1} is not valid.",
                                                  TimeSlotId, ID);
    return false;
}

void ScheduledPromotionData::InitPromotionData(Shared<Tarnox::PromotionData> promotionData) {
    PromotionData = std::move(promotionData);
    // The parameter is empty after the move, so the call goes through the member. The promotion
    // passed in must not be null.
    PromotionData->ApplyDisplaysOverride();
}

bool ScheduledPromotionData::IsPromotingAnyNonConsumables(const RewardList& rewards) const {
    // Consumable rewards are skipped: of 100 coins and a character, only the character is looked
    // for in the products. One match is enough, and an empty list gives false. The null test comes
    // first because the search reads the promotion's products.
    return PromotionData && std::ranges::any_of(rewards, [&](const auto& reward) {
               return !reward->IsConsumable() &&
                      std::ranges::any_of(PromotionData->ProductsData,
                                          [&](const auto& product) { return product->ContainsItem(*reward); });
           });
}

VORN_REFLECT(ScheduledPromotionData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute(), TypedKeyReference<PromotionData>());
    FIELD(TimeSlotId, SerializedAs("timeSlot"), RequiredAttribute(), TypedKeyReference<TimeSlotData>());
    // Unlike the two ids above, this is optional and carries no reference to a record; `MatchesId`
    // just compares the text.
    FIELD(PromotionGroupID, SerializedAs("promotionGroupId"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
