/*
 * Finds the popup's loot box by its stored id and maps that id to JSON.
 */
#include "records/economy/SurpriseGiftRewardedPopupData.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

Shared<LootBoxData> SurpriseGiftRewardedPopupData::LootBoxData() const {
    // The qualified name is needed, because a plain LootBoxData here would find this method
    // instead of the type.
    return KeyReference<Tarnox::LootBoxData>::Get(LootBoxDataId);
}

VORN_REFLECT(SurpriseGiftRewardedPopupData, RewardedPopupData) {
    FIELD(LootBoxDataId, SerializedAs("lootBoxType"), TypedKeyReference<LootBoxData>());
}

} // namespace VORN::Tarnox
