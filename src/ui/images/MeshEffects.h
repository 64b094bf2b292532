#pragma once

#include "engine/animation/Gradient.h"
#include "engine/ui/Graphic.h"

namespace VORN {
class Image;
} // namespace VORN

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

/// Mirrors a simple image about its bottom right corner into a pattern of twice its width and height.
class SquareRepeatImageEffect : public MeshEffect {
public:
    void ModifyMesh(UIMesh& mesh) override;
    Color GetColor() const { return _color; }
    void SetColor(Color color);

private:
    VORN_REFLECTED;

    Color _color;
};

enum class RepeatQuadType { Horizontal, Vertical, Both };

/// Draws a graphic's quads several times, side by side or along the diagonal.
class RepeatQuadImageEffect : public MeshEffect {
public:
    void ModifyMesh(UIMesh& mesh) override;

private:
    VORN_REFLECTED;

    float _offsetX = 0; ///< The gap between copies.
    float _offsetY = 0;
    int _amount = 1;
    RepeatQuadType _repeatType = RepeatQuadType::Horizontal;
};

enum class FlipType { None, Horizontal, Vertical, Both };

/// Mirrors a graphic within its rectangle.
class FlipEffect : public MeshEffect {
public:
    void ModifyMesh(UIMesh& mesh) override;
    FlipType Flip() const { return _flip; }
    void SetFlip(FlipType flip);

private:
    VORN_REFLECTED;

    FlipType _flip = FlipType::None;
};

/// Lets a clip move the band of light of a "ui_shine" material, by animating `progress`.
class UIShineMaterialModifier : public Component {
public:
    Shared<VORN::Material> Material;
    Ref<VORN::Image> Image; ///< Left empty, the one on this object, with its material.

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Update() override;

    float _progress = 0;
    float _prevProgress = 0;
};

} // namespace VORN::Tarnox
