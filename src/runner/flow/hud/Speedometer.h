#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <limits>

namespace VORN {
class Animator;
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// One tier's mark on a speedometer. Its state only rises, until its object is enabled again.
class SpeedometerGear final : public Component {
public:
    void Prepare();
    void Enable();
    /// A discreet one skips the animation, which otherwise calls `ActivateBase`.
    void Activate(bool discrete);
    void ActivateBase();

private:
    VORN_REFLECTED;
    enum class GearState { Disabled, Prepared, Inactive, Active };

    void OnEnable() override;
    /// Without a label colour, the label is hidden.
    void Paint(Color base, std::optional<Color> label);

    Ref<Animator> _animator;
    Ref<Image> _baseImage;
    Color _basePrepared = Colors::White;
    Color _baseInactive = Colors::White;
    Color _baseActive = Colors::White;
    Ref<TextLabel> _labelText;
    Color _labelInactive = Colors::White;
    Color _labelActive = Colors::White;
    GearState _state = GearState::Disabled;
};

/// Shows a booster's tier by a needle that turns to that gear's own rotation.
class Speedometer final : public Component {
public:
    bool Visible() const { return _visible; }
    void SetVisible(bool visible);
    int Tier() const { return _tier; }
    /// One beyond the gears is not drawn.
    void SetTier(int tier);

private:
    VORN_REFLECTED;
    void Redraw(bool discrete);

    Ref<Transform> _indicator;
    std::vector<Ref<SpeedometerGear>> _gears; ///< In order of tier.
    float _indicatorRotationTime = 0.5f;
    Ref<Image> _baseImage;
    Color _basePrepared = Colors::White;
    Color _baseActive = Colors::White;

    Tween _indicatorTween;
    bool _visible = true;
    int _tier = std::numeric_limits<int>::min(); ///< So that the first tier is drawn.
};

} // namespace VORN::Tarnox
