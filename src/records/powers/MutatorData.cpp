/*
 * Maps a mutator to JSON with its kind by name and its settings as a free dictionary.
 */
#include "records/powers/MutatorData.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"

namespace VORN::Tarnox {

VORN_ENUM(MutatorKind, SpeedMutator, SpawnMutator);

VORN_REFLECT(MutatorData) {
    FIELD(ID);
    FIELD(MutatorKind, EnumAsString());
    FIELD(MutatorSettings);
}

} // namespace VORN::Tarnox
