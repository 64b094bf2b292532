/*
 * Looks up the loot tables of a popup's two rewards and maps the popup to JSON. The record keeps
 * only ids, and each getter resolves its own, so either table can be absent without the other.
 */
#include "records/economy/TimedRichesRewardedPopupData.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"

namespace VORN::Tarnox {

Shared<LootTableData> TimedRichesRewardedPopupData::LootTableFirstReward() const {
    return KeyReference<LootTableData>::Get(LootTableFirstRewardId);
}

Shared<LootTableData> TimedRichesRewardedPopupData::LootTableSecondReward() const {
    return KeyReference<LootTableData>::Get(LootTableSecondRewardId);
}

VORN_REFLECT(TimedRichesRewardedPopupData, RewardedPopupData) {
    FIELD(Countdown, SerializedAs("countdown"), MinimumValueAttribute(0));
    // The type named here has to match the one that the getter asks KeyReference for.
    FIELD(LootTableFirstRewardId, SerializedAs("lootTableFirstReward"), TypedKeyReference<LootTableData>());
    FIELD(LootTableSecondRewardId, SerializedAs("lootTableSecondReward"), TypedKeyReference<LootTableData>());
}

} // namespace VORN::Tarnox
