/*
 * Shows the mesh at the place that the base class counts, beginning with the first.
 */
#include "runner/world/effects/MeshFlipBook.h"

#include "core/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace VORN::Tarnox {

void MeshFlipBook::OnCreate() {
    // At least one mesh is needed, as at() throws on an empty list.
    _renderer->SharedMesh = _meshes.at(0);
}

void MeshFlipBook::Update() {
    if (Animate) {
        _renderer->SharedMesh = _meshes.at(FloorToInt(Advance(_meshes.size())));
    }
}

VORN_REFLECT(MeshFlipBook, MeshSequence) {
    FIELD(_meshes);
}

} // namespace VORN::Tarnox
