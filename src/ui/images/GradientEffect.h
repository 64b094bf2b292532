#pragma once

#include "engine/ui/Graphic.h"

namespace VORN::Tarnox {

enum class GradientDirection { None, Vertical, Horizontal, DiagonalTopBottom, DiagonalBottomTop };

/// Tints a graphic halfway towards a gradient. Along one axis only the gradient's second half is used.
class GradientEffect : public MeshEffect {
public:
    void ModifyMesh(UIMesh& mesh) override;

    void SetStartColor(Color color) { Change(_startColor, color); }
    void SetEndColor(Color color) { Change(_endColor, color); }
    void SetDirection(GradientDirection direction) { Change(_direction, direction); }
    void SetBlendColors(bool blend) { Change(_blendColors, blend); }
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    GradientDirection Direction() const { return _direction; }
    bool BlendColors() const { return _blendColors; }

private:
    VORN_REFLECTED;

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value)
            SetVerticesDirty();
    }
    float FactorAt(Vec2 share) const;

    Color _startColor = Colors::White;
    Color _endColor = Colors::Black;
    GradientDirection _direction = GradientDirection::None;
    bool _blendColors = false; ///< Starts from the graphic's colour rather than from white.
};

} // namespace VORN::Tarnox
