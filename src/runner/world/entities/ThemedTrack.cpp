/*
 * Switches one lane between its looks by copying the meshes and materials of the matching
 * configuration onto its renderers.
 */
#include "runner/world/entities/ThemedTrack.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "runner/world/entities/ThemedTrackConfiguration.h"

#include <algorithm>

namespace VORN::Tarnox {

void ThemedTrack::SetType(TrackType trackType) {
    Owner().SetActive(trackType != TrackType::Invisible);
    if (trackType == TrackType::Invisible) {
        return;
    }
    const ThemedTrackConfiguration* config = GetConfig(trackType);
    if (!config) {
        // The object is already switched on here, so the lane goes on showing what its renderers
        // held before.
        return EngineLog::Error(fmt::format("No track config found for {}", EnumName(trackType)));
    }
    _meshRendererLOD0->Materials = config->Materials;
    _meshRendererLOD0->SharedMesh = config->MeshLOD0;
    if (_meshRendererLOD1) {
        _meshRendererLOD1->Materials = config->Materials;
        // A look without a far mesh uses the near one, so that no mesh of the previous look stays
        // on the far renderer.
        _meshRendererLOD1->SharedMesh = config->MeshLOD1 ? config->MeshLOD1 : config->MeshLOD0;
    }
}

const ThemedTrackConfiguration* ThemedTrack::GetConfig(TrackType trackType) const {
    const auto found = std::ranges::find(_configurations, trackType, &ThemedTrackConfiguration::TrackType);
    return found != _configurations.end() ? &*found : nullptr;
}
VORN_REFLECT(ThemedTrack, ThemedAsset) {
    FIELDS(_configurations, _meshRendererLOD0, _meshRendererLOD1);
}

} // namespace VORN::Tarnox
