/*
 * Joins the three single popups and the try-item popups into one list of their base type, so that
 * one search by id covers every kind. The list is built anew on each call, but its entries are the
 * collection's own shared popups.
 */
#include "records/economy/RewardedPopupDataCollection.h"

#include "core/Lists.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

std::vector<Shared<RewardedPopupData>> RewardedPopupDataCollection::GetAllPopups() const {
    // The single popups come first. One that is null still takes its place, so the list can hold
    // null entries.
    std::vector<Shared<RewardedPopupData>> popups{TimedRichesPopup, OfflineEarningsPopup, SurpriseGiftPopup};
    popups.insert(popups.end(), TryItemPopups.begin(), TryItemPopups.end());
    return popups;
}

Shared<RewardedPopupData> RewardedPopupDataCollection::GetRewardedPopupData(std::string_view rewardedPopupID) const {
    return FindBy(GetAllPopups(), &RewardedPopupData::ID, rewardedPopupID);
}

VORN_REFLECT(RewardedPopupDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(TimedRichesPopup, SerializedAs("timedRichesPopup"), RequiredAttribute());
    FIELD(OfflineEarningsPopup, SerializedAs("offlineEarningsPopup"), RequiredAttribute());
    FIELD(SurpriseGiftPopup, SerializedAs("surpriseGiftPopup"), RequiredAttribute());
    FIELD(TryItemPopups, SerializedAs("tryItemPopups"), RequiredAttribute());
}

} // namespace VORN::Tarnox
