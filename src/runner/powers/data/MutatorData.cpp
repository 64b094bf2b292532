/*
 * Ties a mutator's fields to their JSON keys, with the kind stored by name instead of number.
 */
#include "runner/powers/data/MutatorData.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_ENUM(MutatorKind, SpeedMutator, SpawnMutator);

VORN_REFLECT(MutatorData) {
    FIELD(ID, SerializedAs("id"));
    FIELD(MutatorKind, SerializedAs("mutatorKind"), EnumAsString());
    FIELD(MutatorSettings, SerializedAs("mutatorSettings"));
}

} // namespace VORN::Tarnox
