/*
 * Registers the track types and the fields of a look for reflection; the type list repeats the
 * enum's values in their declared order.
 */
#include "runner/world/entities/ThemedTrackConfiguration.h"

#include "core/Reflect.h"
#include "engine/render/MeshRenderer.h"

namespace VORN::Tarnox {

VORN_ENUM(TrackType, Invisible, TrackNormal, TrackShadow, TrackShadowStart, TrackShadowEnd, TrackShadowStartEnd,
          GroundNormal, GroundShadow, GroundShadowStart, GroundShadowEnd, GroundShadowStartEnd);
VORN_REFLECT(ThemedTrackConfiguration) {
    FIELDS(TrackType, MeshLOD0, Materials, MeshLOD1);
}

} // namespace VORN::Tarnox
