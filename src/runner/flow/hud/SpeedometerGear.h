#pragma once

#include "engine/scene/Component.h"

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

} // namespace VORN::Tarnox
