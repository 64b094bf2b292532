#include "records/world/SpawnData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(SpawnData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(SpawnSets, SerializedAs("spawnSets"), RequiredAttribute());
    FIELD(PogostickSpawnEntries, SerializedAs("pogostickSpawnEntries"), RequiredAttribute());
}

} // namespace VORN::Tarnox
