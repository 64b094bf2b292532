/*
 * Maps the character hunt's sets, filler, reward and skip price to JSON, marking just the reward
 * and the price as required.
 */
#include "records/events/CharacterHuntData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharacterHuntData) {
    FIELD(Sets, SerializedAs("characterSets"));
    FIELD(FillerSet, SerializedAs("fillerCharacters"));
    FIELD(Reward, SerializedAs("reward"), RequiredAttribute());
    FIELD(SkipCost, SerializedAs("skipCost"), RequiredAttribute());
}

} // namespace VORN::Tarnox
