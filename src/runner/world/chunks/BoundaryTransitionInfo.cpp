/*
 * Holds the default transition, whose asset is null, and names the enum values and the fields for
 * reflection.
 */
#include "runner/world/chunks/BoundaryTransitionInfo.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

const BoundaryTransitionInfo BoundaryTransitionInfo::Default;

VORN_ENUM(TransitionType, Entering, Exiting);
VORN_REFLECT(BoundaryTransitionInfo) {
    FIELDS(BoundaryType, AssetType, Transition, Probability, Exceptions);
}

} // namespace VORN::Tarnox
