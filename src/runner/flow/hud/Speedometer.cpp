#include "runner/flow/hud/Speedometer.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

void SpeedometerGear::OnEnable() {
    _state = GearState::Disabled;
    Paint(_baseInactive, std::nullopt);
}

void SpeedometerGear::Prepare() {
    if (_state >= GearState::Prepared)
        return;
    _state = GearState::Prepared;
    Paint(_basePrepared, std::nullopt);
}

void SpeedometerGear::Enable() {
    if (_state >= GearState::Inactive)
        return;
    _state = GearState::Inactive;
    Paint(_baseInactive, _labelInactive);
}

void SpeedometerGear::Activate(bool discrete) {
    if (std::exchange(_state, GearState::Active) == GearState::Active)
        return;
    if (discrete)
        ActivateBase();
    else
        _animator->SetTrigger(AnimationConstants::Activate);
}

void SpeedometerGear::ActivateBase() {
    Paint(_baseActive, _labelActive);
}

void SpeedometerGear::Paint(Color base, std::optional<Color> label) {
    _baseImage->SetColor(base);
    _labelText->SetEnabled(label.has_value());
    if (label)
        _labelText->SetColor(*label);
}

void Speedometer::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) == visible)
        return;
    Owner().SetActive(visible);
    if (visible)
        Redraw(_tier < 1);
}

void Speedometer::SetTier(int tier) {
    if (std::exchange(_tier, tier) != tier)
        Redraw(false);
}

void Speedometer::Redraw(bool discrete) {
    if (_tier > std::ssize(_gears))
        return;
    const bool engaged = _tier >= 1;
    _baseImage->SetColor(engaged ? _baseActive : _basePrepared);
    _indicator->Owner().SetActive(engaged);
    for (int index = 0; const Ref<SpeedometerGear>& gear : _gears) {
        if (!engaged)
            gear->Prepare();
        else if (index++ < _tier)
            gear->Activate(discrete);
        else
            gear->Enable();
    }
    if (!engaged)
        return;
    _indicatorTween.Kill();
    const Vec3 angles = _gears[_tier - 1]->GetTransform().LocalEulerAngles();
    _indicatorTween = Tween::LocalRotate(*_indicator, angles, _indicatorRotationTime).SetUnscaled();
}

VORN_REFLECT(SpeedometerGear, Component) {
    FIELDS(_animator, _baseImage, _basePrepared, _baseInactive, _baseActive, _labelText, _labelInactive, _labelActive);
    METHOD(ActivateBase);
}
VORN_REFLECT(Speedometer, Component) {
    FIELDS(_indicator, _gears, _indicatorRotationTime, _baseImage, _basePrepared, _baseActive);
}

} // namespace VORN::Tarnox
