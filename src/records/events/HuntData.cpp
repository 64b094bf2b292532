#include "records/events/HuntData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(HuntData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(WordHunt, SerializedAs("wordHunt"), RequiredAttribute());
    FIELD(CharacterHunt, SerializedAs("characterHunt"), RequiredAttribute());
    FIELD(SeasonHuntConfiguration, SerializedAs("seasonHuntConfiguration"));
    FIELD(SeasonHunts, SerializedAs("seasonHunts"), RequiredAttribute());
}

} // namespace VORN::Tarnox
