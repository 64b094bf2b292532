/*
 * Flips a renderer through its meshes in a routine. OnEnable draws the pace and the first mesh,
 * then Animate steps on, without end if looping, or else until each mesh has been shown once.
 */
#include "runner/world/effects/MeshAnimation.h"

#include "core/EngineRandom.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

size_t RandomIndex(size_t count) {
    return EngineRandom::Range(0, static_cast<int>(count));
}

} // namespace

void MeshAnimation::OnEnable() {
    const float duration = std::max(MIN_DURATION, EngineRandom::Range(_durationMin, _durationMax));
    const size_t index = _randomStart ? RandomIndex(_meshes.size()) : 0;
    // This needs at least one mesh: at() throws on an empty list, before the size() - 1 in Animate
    // could wrap around.
    _renderer->SharedMesh = _meshes.at(index);
    StartRoutine(Animate(index, duration / static_cast<float>(_meshes.size())));
}

Routine MeshAnimation::Animate(size_t index, float wait) {
    co_await WaitSeconds{_startDelay};
    // The mesh on show isn't counted, so 4 meshes take 3 steps.
    for (size_t framesLeft = _meshes.size() - 1; framesLeft > 0; framesLeft -= _looping ? 0 : 1) {
        index = (index + 1) % _meshes.size();
        _renderer->SharedMesh = _meshes[index];
        // Any other number of materials leaves the renderer's material alone.
        if (_materials.size() == _meshes.size()) {
            _renderer->SetSharedMaterial(_materials[index]);
        }
        co_await WaitSeconds{wait};
    }
    _onEnded.Raise();
}

VORN_REFLECT(MeshAnimation, Component) {
    FIELDS(_renderer, _meshes, _materials, _durationMin, _durationMax, _startDelay, _looping, _randomStart, _onEnded);
}

} // namespace VORN::Tarnox
