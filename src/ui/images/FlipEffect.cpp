/*
 * Mirrors each vertex about the centre of the graphic's rectangle, leaving texture coordinates and
 * colours alone. A real change of the flip marks the vertices dirty.
 */
#include "ui/images/FlipEffect.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void FlipEffect::SetFlip(FlipType flip) {
    if (std::exchange(_flip, flip) != flip)
        SetVerticesDirty();
}

void FlipEffect::ModifyMesh(UIMesh& mesh) {
    const Vec2 center = GetRectTransform().GetRect().Center();
    for (BatchVertex& vertex : mesh.Vertices) {
        // With the centre at 50, a vertex at 10 goes to 90. Both runs the two mirrorings, a half
        // turn.
        if (_flip == FlipType::Horizontal || _flip == FlipType::Both)
            vertex.Position.x = 2 * center.x - vertex.Position.x;
        if (_flip == FlipType::Vertical || _flip == FlipType::Both)
            vertex.Position.y = 2 * center.y - vertex.Position.y;
    }
}

VORN_ENUM(FlipType, None, Horizontal, Vertical, Both);

VORN_REFLECT(FlipEffect, MeshEffect) {
    FIELD(_flip);
}

} // namespace VORN::Tarnox
