/*
 * Holds the default that `BoundaryConfig` falls back on, and lists the fields for reflection.
 */
#include "runner/world/chunks/BoundaryTrackInfo.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

const BoundaryTrackInfo BoundaryTrackInfo::Default;
VORN_REFLECT(BoundaryTrackInfo) {
    FIELDS(BoundaryType, SpawnTracks, ShowShadows);
}

} // namespace VORN::Tarnox
