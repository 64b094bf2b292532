/*
 * Lists the mapping's two fields for reflection, under their member names.
 */
#include "runner/session/PickupDecorationMapping.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(PickupDecorationMapping) {
    FIELDS(Id, Template);
}

} // namespace VORN::Tarnox
