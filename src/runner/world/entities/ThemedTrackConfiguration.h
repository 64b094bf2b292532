/*
 * Ties a track type to the meshes and materials that show it.
 */
#pragma once

#include "core/Ref.h"

#include <vector>

namespace VORN {
class Material;
class Mesh;
} // namespace VORN

namespace VORN::Tarnox {

enum class TrackType {
    Invisible,
    TrackNormal,
    TrackShadow,
    TrackShadowStart,
    TrackShadowEnd,
    TrackShadowStartEnd,
    GroundNormal,
    GroundShadow,
    GroundShadowStart,
    GroundShadowEnd,
    GroundShadowStartEnd
};

struct ThemedTrackConfiguration {
    // The field hides the enum's name inside the struct, so the type has to be written with its
    // namespace.
    Tarnox::TrackType TrackType = Tarnox::TrackType::Invisible;
    Shared<Mesh> MeshLOD0;
    Shared<Mesh> MeshLOD1; ///< For the far renderer; may be null.
    std::vector<Shared<Material>> Materials;
};

} // namespace VORN::Tarnox
