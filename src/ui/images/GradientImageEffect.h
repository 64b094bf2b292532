#pragma once

#include "engine/animation/Gradient.h"
#include "engine/ui/Graphic.h"

namespace VORN::Tarnox {

/// Colours a graphic's vertices by a gradient from left to right, or from bottom to top.
class GradientImageEffect : public MeshEffect {
public:
    enum class Type { Horizontal, Vertical };
    enum class Blend { Override, Add, Multiply };

    void ModifyMesh(UIMesh& mesh) override;
    void ApplyColors(Color colorBegin, Color colorEnd);
    /// The first and the last; clear without any.
    std::pair<Color, Color> GetColors() const;

    // A change of these shows when the mesh is next built.
    Type GradientType = Type::Horizontal;
    Blend BlendMode = Blend::Multiply;
    float Offset = 0;
    Gradient EffectGradient{{{0, Colors::Black}, {1, Colors::White}}};
};

} // namespace VORN::Tarnox
