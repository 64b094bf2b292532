/*
 * Describes the spawn section to the JSON layer, mapping its two lists to their keys and attaching
 * the schema attributes.
 */
#include "records/world/SpawnData.h"

#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(SpawnData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(SpawnSets, SerializedAs("spawnSets"), RequiredAttribute());
    // Carries the required mark too, just like the spawn sets.
    FIELD(PogostickSpawnEntries, SerializedAs("pogostickSpawnEntries"), RequiredAttribute());
}

} // namespace VORN::Tarnox
