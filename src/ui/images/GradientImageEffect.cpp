/*
 * Evaluates the gradient at each vertex's position along one axis and combines the result with the
 * vertex's own colour as BlendMode says.
 */
#include "ui/images/GradientImageEffect.h"

#include "core/Reflect.h"
#include "engine/render/Shader.h"
#include "ui/images/RecolorByPosition.h"

namespace VORN::Tarnox {

void GradientImageEffect::ModifyMesh(UIMesh& mesh) {
    RecolorByPosition(mesh, [this](Color own, Vec2 share) {
        // A positive offset moves the gradient right or up: with 0.25, the middle at 0.5 takes the
        // colour at 0.25.
        const Color color = EffectGradient.Evaluate((GradientType == Type::Horizontal ? share.x : share.y) - Offset);
        return BlendMode == Blend::Override ? color : BlendMode == Blend::Add ? own + color : own * color;
    });
}

void GradientImageEffect::ApplyColors(Color colorBegin, Color colorEnd) {
    // Replaces all keys, including any between the ends.
    EffectGradient.Keys = {{0, colorBegin}, {1, colorEnd}};
    SetVerticesDirty();
}

std::pair<Color, Color> GradientImageEffect::GetColors() const {
    // front() and back() need at least one key.
    if (EffectGradient.IsEmpty())
        return {Colors::Clear, Colors::Clear};
    return {EffectGradient.Keys.front().Value, EffectGradient.Keys.back().Value};
}

VORN_ENUM(GradientImageEffect::Type, Horizontal, Vertical);

VORN_ENUM(GradientImageEffect::Blend, Override, Add, Multiply);

VORN_REFLECT(GradientImageEffect, MeshEffect) {
    FIELDS(GradientType, BlendMode, Offset, EffectGradient);
}

} // namespace VORN::Tarnox
