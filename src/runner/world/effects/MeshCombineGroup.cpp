/*
 * Merges the meshes of matching renderers into one when it starts, and switches those renderers
 * off. The result is drawn by the group's own renderer, which is added if there is none.
 */
#include "runner/world/effects/MeshCombineGroup.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace VORN::Tarnox {

void MeshCombineGroup::Start() {
    if (_renderers.empty()) {
        _renderers = GetComponentsInChildren<MeshRenderer>();
    }
    // Places parts relative to the group, whose own transform applies again when the result is
    // drawn.
    const Mat4 worldToGroup = glm::inverse(GetTransform().LocalToWorld());
    std::vector<Mesh::Placement> parts;
    int vertices = 0;
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (!renderer->SharedMesh || renderer->Materials.size() != 1 || renderer->SharedMaterial() != _material) {
            continue;
        }
        // Checked before the part is added, so this renderer and those after it stay enabled and
        // draw themselves. After 40000 vertices, a mesh of 25000 is already too much.
        if ((vertices += renderer->SharedMesh->VertexCount()) >= MaxVertices) {
            EngineLog::Warning("Max combined vertex count exceeded " + Name());
            break;
        }
        parts.push_back({renderer->SharedMesh.get(), worldToGroup * renderer->GetTransform().LocalToWorld()});
        renderer->SetEnabled(false);
    }

    const Ref<MeshRenderer> own = GetComponent<MeshRenderer>();
    MeshRenderer& combined = *(own ? own : Owner().AddComponent<MeshRenderer>());
    combined.SharedMesh = Mesh::Combine(parts);
    combined.Materials = {_material};
    // The group's own renderer may have been in the list and been switched off above.
    combined.SetEnabled(true);
}

VORN_REFLECT(MeshCombineGroup, Component) {
    FIELDS(_material, _renderers);
}

} // namespace VORN::Tarnox
