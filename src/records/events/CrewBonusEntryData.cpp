/*
 * Maps one crew item's id and its score multiplier bonus to their JSON keys.
 */
#include "records/events/CrewBonusEntryData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(CrewBonusEntryData) {
    FIELD(CrewId, SerializedAs("crewId"));
    FIELD(Bonus, SerializedAs("bonus"));
}

} // namespace VORN::Tarnox
