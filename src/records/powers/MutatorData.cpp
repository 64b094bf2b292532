#include "records/powers/MutatorData.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_ENUM(MutatorKind, SpeedMutator, SpawnMutator);

VORN_REFLECT(MutatorData) {
    FIELD(ID);
    FIELD(MutatorKind, EnumAsString());
    FIELD(MutatorSettings);
}

} // namespace VORN::Tarnox
