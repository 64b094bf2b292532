/*
 * Maps the hunts section to JSON, with each kind of hunt marked as required.
 */
#include "records/events/HuntData.h"

#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(HuntData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(WordHunt, SerializedAs("wordHunt"), RequiredAttribute());
    FIELD(CharacterHunt, SerializedAs("characterHunt"), RequiredAttribute());
    // The one field here without a required mark, since it may be null when there are no seasons.
    FIELD(SeasonHuntConfiguration, SerializedAs("seasonHuntConfiguration"));
    FIELD(SeasonHunts, SerializedAs("seasonHunts"), RequiredAttribute());
}

} // namespace VORN::Tarnox
