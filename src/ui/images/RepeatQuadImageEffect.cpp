/*
 * Replaces a mesh by `_amount` copies of its quads, each moved one step further. An amount of 0 or
 * less leaves the mesh empty.
 */
#include "ui/images/RepeatQuadImageEffect.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void RepeatQuadImageEffect::ModifyMesh(UIMesh& mesh) {
    const Vec2 size = GetRectTransform().Size();
    const Vec3 step(_repeatType == RepeatQuadType::Vertical ? 0 : size.x + _offsetX,
                    _repeatType == RepeatQuadType::Horizontal ? 0 : size.y + _offsetY, 0);
    std::vector<BatchVertex> original = mesh.Vertices;
    // Cuts an incomplete last quad, which would shift the grouping by fours in every later copy.
    original.resize(original.size() / 4 * 4);
    mesh.Clear();
    for (int copy = 0; copy < _amount; ++copy) {
        for (BatchVertex vertex : original) {
            // Changes a copy of the vertex, so the steps don't add up: copy 2 lies exactly two
            // steps away.
            vertex.Position += step * static_cast<float>(copy);
            mesh.Vertices.push_back(vertex);
            if (mesh.Vertices.size() % 4 == 0)
                mesh.CloseQuad();
        }
    }
}

VORN_ENUM(RepeatQuadType, Horizontal, Vertical, Both);

VORN_REFLECT(RepeatQuadImageEffect, MeshEffect) {
    FIELDS(_offsetX, _offsetY, _amount, _repeatType);
}

} // namespace VORN::Tarnox
