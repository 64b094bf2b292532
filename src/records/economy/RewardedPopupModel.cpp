/*
 * Keeps the saved state of the rewarded popups: trial states by popup id, a few dates, and counts
 * of cross-promotion rewards. Methods that change this state call `NotifyChanges`, except
 * `GetOrCreatePromoRewardInfo`, which leaves that to its caller. The get-or-create methods hand
 * out the stored objects themselves, so later edits to them are not announced by the model.
 * Current times are passed in by the caller.
 */
#include "records/economy/RewardedPopupModel.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

// Leaves `LastTriedPopupIndex` alone, which has its own reset. A state handed out earlier lives on
// with its holder but is no longer part of the model.
void RewardedPopupModel::ResetTryPopupStates(DateTime nowTime) {
    LastTryItemReset = nowTime;
    TryItemPopupStates.clear();
    NotifyChanges();
}

Shared<TryItemPopupState> RewardedPopupModel::GetOrCreateTryItemState(std::string_view id) {
    if (auto known = TryItemPopupStates.ValueOr(id))
        return known;
    const auto state = TryItemPopupStates[id] = New<TryItemPopupState>();
    NotifyChanges();
    return state;
}

void RewardedPopupModel::AddTriedItemTo(std::string_view popupId, std::string productId) {
    GetOrCreateTryItemState(popupId)->LastOfferedProducts.push_back(std::move(productId));
    // For a popup without a state this is the second notification; the first came before the
    // product was added.
    NotifyChanges();
}

void RewardedPopupModel::ResetLastTriedPopupIndex() {
    // -1 is no position in the list, and is also the value a new model starts with.
    LastTriedPopupIndex = -1;
    NotifyChanges();
}

bool RewardedPopupModel::HasTriedItemReadyToBuy(std::string_view id) const {
    // Looks up without creating, so asking about an unknown popup gives false and changes nothing.
    const auto state = TryItemPopupStates.ValueOr(id);
    return state && state->ShouldOfferPurchase;
}

void RewardedPopupModel::ResetOfflineEarningsDate(DateTime nowTime) {
    LastTimeOfflineEarningsGiven = nowTime;
    NotifyChanges();
}

Shared<PromoRewardGivenInfo> RewardedPopupModel::GetOrCreatePromoRewardInfo(std::string_view id) {
    // A reference into the map, so the assignment below fills the stored entry itself.
    auto& info = CrossPromoRewardsGiven[id];
    if (!info)
        info = New<PromoRewardGivenInfo>();
    return info;
}

void RewardedPopupModel::IncrementPromoRewardsGiven(std::string_view id, DateTime expirationTime) {
    const auto info = GetOrCreatePromoRewardInfo(id);
    ++info->TimesGiven;
    // The latest date replaces the one before, even if it is earlier.
    info->RemoveAtTime = expirationTime;
    NotifyChanges();
}

void RewardedPopupModel::CleanExistingPromos(DateTime now) {
    // An entry that expires at exactly `now` stays: with a time of 10:00 it survives a call at
    // 10:00 and goes at 10:01. Null entries go too, and without any removal there is no
    // notification.
    if (CrossPromoRewardsGiven.EraseIf(
            [&](const auto& entry) { return !entry.second || entry.second->RemoveAtTime < now; }) > 0)
        NotifyChanges();
}

VORN_REFLECT(RewardedPopupModel, ModelBase) {
    FIELD(TryItemPopupStates, SerializedAs("tryItemPopupStates"));
    FIELD(LastTriedPopupIndex, SerializedAs("lastTriedPopupIndex"));
    FIELD(LastTimeOfflineEarningsGiven, SerializedAs("lastTimeOfflineEarningsGiven"));
    // The stored name differs from the field's; changing it would lose the date in existing saves.
    FIELD(LastTryItemReset, SerializedAs("lastCapReset"));
    FIELD(CrossPromoRewardsGiven, SerializedAs("CrossPromoRewardsGiven"));
}

} // namespace VORN::Tarnox
