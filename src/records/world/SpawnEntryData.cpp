/*
 * Binds a spawn entry's fields to their JSON keys, with the checks and conversions that each one
 * carries.
 */
#include "records/world/SpawnEntryData.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_ENUM(SpawnLocationGroup, None, Easy, Medium);

VORN_REFLECT(SpawnEntryData) {
    FIELD(SpawnID, SerializedAs("spawnId"), RequiredAttribute());
    FIELD(Weight, SerializedAs("weight"), MinimumValueAttribute(0));
    FIELD(MinDistanceToPrevious, SerializedAs("minDistanceToPrevious"), MinimumValueAttribute(0));
    // The groups are written as enum names in the JSON, so renaming an enumerator changes which
    // data still matches.
    FIELD(Groups, SerializedAs("groups"), EnumAsString());
}

} // namespace VORN::Tarnox
