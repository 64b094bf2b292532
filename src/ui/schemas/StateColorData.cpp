/*
 * Lists the state fields and enum names for reflection.
 */
#include "ui/schemas/StateColorData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

// Repeats the enumerators in declaration order; a new SkinState belongs here too.
VORN_ENUM(SkinState, None, Current, Past, Locked, Owned, InProgress, Collect);
VORN_REFLECT(StateColorData, ColorData) {
    FIELDS(State, UseAsDefault);
}

} // namespace VORN::Tarnox
