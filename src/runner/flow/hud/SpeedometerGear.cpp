/*
 * Keeps one gear's state and paints its base and label to match. The order of the GearState values
 * matters, since Prepare and Enable ignore a gear that is already at their state or past it;
 * OnEnable is what sets it back to Disabled.
 */
#include "runner/flow/hud/SpeedometerGear.h"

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
    // The animated path just sets the trigger here; the active colours come from ActivateBase,
    // which is registered with reflection.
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
    // No label colour means that the label is switched off and keeps its last colour.
    _labelText->SetEnabled(label.has_value());
    if (label)
        _labelText->SetColor(*label);
}

VORN_REFLECT(SpeedometerGear, Component) {
    FIELDS(_animator, _baseImage, _basePrepared, _baseInactive, _baseActive, _labelText, _labelInactive, _labelActive);
    METHOD(ActivateBase);
}

} // namespace VORN::Tarnox
