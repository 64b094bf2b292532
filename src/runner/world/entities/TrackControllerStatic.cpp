/*
 * Registers the two flags that replace whatever a caller passes to Prepare.
 */
#include "runner/world/entities/TrackControllerStatic.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TrackControllerStatic, TrackController) {
    FIELDS(_hasTracks, _hasShadow);
}

} // namespace VORN::Tarnox
