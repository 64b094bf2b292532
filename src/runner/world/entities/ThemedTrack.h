#pragma once

#include "runner/world/themes/ThemedAsset.h"

namespace VORN {
class Material;
class Mesh;
class MeshRenderer;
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
    Tarnox::TrackType TrackType = Tarnox::TrackType::Invisible;
    Shared<Mesh> MeshLOD0;
    Shared<Mesh> MeshLOD1; ///< For the far renderer; may be null.
    std::vector<Shared<Material>> Materials;
};

/// One lane of a piece of track, with all of its looks.
class ThemedTrack final : public ThemedAsset {
public:
    void SetType(TrackType trackType);
    /// Null when it has no such look.
    const ThemedTrackConfiguration* GetConfig(TrackType trackType) const;

private:
    VORN_REFLECTED;

    std::vector<ThemedTrackConfiguration> _configurations;
    Ref<MeshRenderer> _meshRendererLOD0;
    Ref<MeshRenderer> _meshRendererLOD1; ///< May be null.
};

} // namespace VORN::Tarnox
