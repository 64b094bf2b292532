#pragma once

#include "runner/world/entities/ThemedTrackConfiguration.h"
#include "runner/world/themes/ThemedAsset.h"

namespace VORN {
class MeshRenderer;
} // namespace VORN

namespace VORN::Tarnox {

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
