/*
 * Recolours vertices by where they lie in the graphic: FactorAt turns the position into a place on
 * the gradient, and ModifyMesh mixes that colour in.
 */
#include "ui/images/GradientEffect.h"

#include "core/Reflect.h"
#include "ui/images/RecolorByPosition.h"

namespace VORN::Tarnox {

float GradientEffect::FactorAt(Vec2 share) const {
    // Along one axis, shares of 0 and 1 give 0.5 and 1. DiagonalTopBottom runs from 0 at (0, 1) to
    // 1 at (1, 0); the default case, DiagonalBottomTop, from (0, 0) to (1, 1).
    switch (_direction) {
    case GradientDirection::Vertical: return (share.y + 1) / 2;
    case GradientDirection::Horizontal: return (share.x + 1) / 2;
    case GradientDirection::DiagonalTopBottom: return (1 - share.y + share.x) / 2;
    default: return (share.x + share.y) / 2;
    }
}

void GradientEffect::ModifyMesh(UIMesh& mesh) {
    if (_direction == GradientDirection::None)
        return;
    RecolorByPosition(mesh, [this](Color own, Vec2 share) {
        return Lerp(_blendColors ? own : Colors::White, Lerp(_startColor, _endColor, FactorAt(share)), 0.5f);
    });
}

VORN_ENUM(GradientDirection, None, Vertical, Horizontal, DiagonalTopBottom, DiagonalBottomTop);

VORN_REFLECT(GradientEffect, MeshEffect) {
    FIELDS(_startColor, _endColor, _direction, _blendColors);
}

} // namespace VORN::Tarnox
