#include "records/events/HuntData.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharacterSetData.h"
#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

Shared<TimeSlotData> WordHuntData::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

VORN_REFLECT(WordHuntData) {
    FIELD(TimeSlotId, SerializedAs("timeSlot"), RequiredAttribute(), TypedKeyReference<TimeSlotData>());
    FIELD(Words, SerializedAs("words"), RequiredAttribute());
    FIELD(RewardProgression, SerializedAs("rewardProgression"), RequiredAttribute());
}

VORN_REFLECT(CharacterHuntData) {
    FIELD(Sets, SerializedAs("characterSets"));
    FIELD(FillerSet, SerializedAs("fillerCharacters"));
    FIELD(Reward, SerializedAs("reward"), RequiredAttribute());
    FIELD(SkipCost, SerializedAs("skipCost"), RequiredAttribute());
}

VORN_REFLECT(HuntData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(WordHunt, SerializedAs("wordHunt"), RequiredAttribute());
    FIELD(CharacterHunt, SerializedAs("characterHunt"), RequiredAttribute());
    FIELD(SeasonHuntConfiguration, SerializedAs("seasonHuntConfiguration"));
    FIELD(SeasonHunts, SerializedAs("seasonHunts"), RequiredAttribute());
}

} // namespace VORN::Tarnox
