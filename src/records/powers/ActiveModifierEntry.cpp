/*
 * Binds a held modifier to its profile JSON; without `EnumAsString`, both enumerations are stored
 * as numbers.
 */
#include "records/powers/ActiveModifierEntry.h"

namespace VORN::Tarnox {

VORN_REFLECT(ActiveModifierEntry) {
    FIELD(Id, SerializedAs("id"));
    FIELD(Type, SerializedAs("type"));
    FIELD(SubType, SerializedAs("subType"));
    FIELD(Value, SerializedAs("value"));
}

} // namespace VORN::Tarnox
