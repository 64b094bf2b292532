/*
 * Replaces the bounds of the renderer's shared mesh once, at creation, and does nothing without a
 * renderer.
 */
#include "runner/world/effects/MeshBoundsExpander.h"

#include "core/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace VORN::Tarnox {

void MeshBoundsExpander::OnCreate() {
    if (_renderer) {
        // A size of 6 is passed as 3.
        _renderer->SharedMesh->SetBounds({_finalCenter, _finalSize / 2.0f});
    }
}

VORN_REFLECT(MeshBoundsExpander, Component) {
    FIELDS(_renderer, _finalCenter, _finalSize);
}

} // namespace VORN::Tarnox
