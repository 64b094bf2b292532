#pragma once

#include "engine/ui/UIMesh.h"

namespace VORN::Tarnox {

/// Calls `recolor` with each vertex's colour and its share of the mesh's extent, which is 0 where there is none.
template <class Recolor>
void RecolorByPosition(UIMesh& mesh, Recolor recolor) {
    Vec2 min(INFINITY), max(-INFINITY);
    for (const BatchVertex& vertex : mesh.Vertices) {
        min = glm::min(min, Vec2(vertex.Position));
        max = glm::max(max, Vec2(vertex.Position));
    }
    for (BatchVertex& vertex : mesh.Vertices) {
        const Vec2 share(InverseLerp(min.x, max.x, vertex.Position.x), InverseLerp(min.y, max.y, vertex.Position.y));
        vertex.Color = recolor(vertex.Color.ToColor(), share);
    }
}

} // namespace VORN::Tarnox
