#include "engine/render/effects/QuadRenderer.h"

#include "core/Reflect.h"
#include "engine/render/Mesh.h"

namespace VORN {
namespace {

/// One for all, so that quads of one material are one draw.
Shared<Mesh> UnitQuad() {
    static std::weak_ptr<Mesh> inUse;
    if (auto quad = inUse.lock())
        return quad;

    MeshData data;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        data.Vertices.push_back({.Position = Vec3(corner - 0.5f, 0), .Normal = Axis::Back, .Uv = corner});
    data.Indices = {0, 1, 2, 0, 2, 3};
    const auto quad = New<Mesh>(std::move(data));
    inUse = quad;
    return quad;
}

} // namespace

QuadRenderer::QuadRenderer() {
    SharedMesh = UnitQuad();
}

VORN_REFLECT(QuadRenderer, MeshRenderer) {}

} // namespace VORN
