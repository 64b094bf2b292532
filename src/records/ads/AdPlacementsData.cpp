/*
 * Describes the whole ad placement section to the reflection system, from the shared base fields
 * up to the collection that holds them. Attributes beside the fields state which are required and
 * how low a number may go.
 */
#include "records/ads/AdPlacementsData.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

Shared<LootTableData> AdPlacementData::RewardLootTable() const {
    return KeyReference<LootTableData>::Get(RewardLootTableId);
}

VORN_REFLECT(BaseAdPlacementData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(AdPlacementID, SerializedAs("adPlacementId"), RequiredAttribute());
    // The minimum of -1 admits the "no limit" value and excludes -2. Neither cap is marked
    // required, and the member default of 0 means never available, so an unlimited placement has
    // to say -1.
    FIELD(DailyCap, SerializedAs("dailyCap"), MinimumValueAttribute(-1));
    FIELD(SessionCap, SerializedAs("sessionCap"), MinimumValueAttribute(-1));
}

VORN_REFLECT(AdPlacementData, BaseAdPlacementData) {
    FIELD(RewardLootTableId, SerializedAs("rewardLootTable"), TypedKeyReference<LootTableData>());
    FIELD(Reward, SerializedAs("reward"));
    FIELD(RviPlacementId, SerializedAs("rviPlacementId"));
    FIELD(RviEnabled, SerializedAs("rviEnabled"));
    FIELD(RviRequirements, SerializedAs("rviRequirements"));
}

VORN_REFLECT(DailyVideoPlacement, AdPlacementData) {
    FIELD(EndRunSessionCap, SerializedAs("endRunSessionCap"), RequiredAttribute(), MinimumValueAttribute(-1));
}

VORN_REFLECT(InterstitialPlacementData, BaseAdPlacementData) {
    FIELD(InterstitialRequirements, SerializedAs("interstitialRequirements"), RequiredAttribute());
}

// The first entry whose requirements hold wins, and null requirements hold for everybody. An entry
// without requirements therefore belongs last, or it hides those after it.
VORN_REFLECT(InterstitialsGlobalCapData) {
    FIELD(SessionCap, SerializedAs("sessionCap"), RequiredAttribute());
    FIELD(DailyCap, SerializedAs("dailyCap"), RequiredAttribute());
    FIELD(MinInterval, SerializedAs("minInterval"), RequiredAttribute());
    FIELD(Requirements, SerializedAs("requirements"));
}

VORN_REFLECT(InterstitialsData) {
    FIELD(GlobalCaps, SerializedAs("globalCaps"), RequiredAttribute());
    // Not required: a location without an entry shows no interstitial.
    FIELD(InterstitialPlacements, SerializedAs("interstitials"));
}

VORN_REFLECT(AdPlacementsDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(AdPlacements, SerializedAs("adPlacements"));
    FIELD(DailyVideoPlacement, SerializedAs("dailyVideo"), RequiredAttribute());
    FIELD(InterstitialsData, SerializedAs("interstitialsData"), RequiredAttribute());
}

} // namespace VORN::Tarnox
