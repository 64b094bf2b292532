/*
 * Rebuilds the mesh as four tinted quads, each mirrored against its neighbours by swapped texture
 * coordinates.
 */
#include "ui/images/SquareRepeatImageEffect.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void SquareRepeatImageEffect::SetColor(Color color) {
    _color = color;
    SetVerticesDirty();
}

void SquareRepeatImageEffect::ModifyMesh(UIMesh& mesh) {
    if (mesh.Vertices.size() < 3)
        return;
    // Vertices 0 and 2 are taken as opposite corners; both are copied before `Clear` empties the
    // mesh.
    const Vec2 from = mesh.Vertices[0].Uv, to = mesh.Vertices[2].Uv;
    const Rect& rect = GetRectTransform().GetRect();
    mesh.Clear();
    for (const bool below : {false, true}) {
        for (const bool right : {false, true}) {
            // A 100 by 50 rect at (0, 0) gives quads at (0, 0), (100, 0), (0, -50) and (100, -50).
            const Rect area{rect.x + (right ? rect.width : 0), rect.y - (below ? rect.height : 0), rect.width,
                            rect.height};
            mesh.AddQuad(area, _color,
                         Rect::FromMinMax({right ? to.x : from.x, below ? to.y : from.y},
                                          {right ? from.x : to.x, below ? from.y : to.y}));
        }
    }
}

VORN_REFLECT(SquareRepeatImageEffect, MeshEffect) {
    FIELD(_color);
}

} // namespace VORN::Tarnox
