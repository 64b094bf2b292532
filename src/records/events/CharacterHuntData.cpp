#include "records/events/CharacterHuntData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharacterHuntData) {
    FIELD(Sets, SerializedAs("characterSets"));
    FIELD(FillerSet, SerializedAs("fillerCharacters"));
    FIELD(Reward, SerializedAs("reward"), RequiredAttribute());
    FIELD(SkipCost, SerializedAs("skipCost"), RequiredAttribute());
}

} // namespace VORN::Tarnox
