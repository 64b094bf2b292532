#pragma once

#include "foundation/input/GestureInputType.h"
#include "runner/character/triggers/CharacterTrigger.h"
#include "runner/character/triggers/JumpCurve.h"

namespace VORN::Tarnox {

/// Holds the runner until the player taps. It may start disabled.
class TapLaunchPad final : public JumpCurve {
public:
    TapLaunchPad() : JumpCurve(40) {}

    /// Leaves every gesture to the motor's state.
    bool ProcessInputOverride(CharacterMotor& /*motor*/, GestureInputType /*direction*/) const { return false; }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Hold(Ref<CharacterMotor> motor);
    void Launch();

    Ref<CharacterTrigger> _trigger;
    float _minDuration = 0.5f;              ///< Of the glide onto the spot.
    Vec3 _characterPlacement{0, 0, 5.625f}; ///< The spot, from the pad.
    float _timer = 0;
    Ref<CharacterMotor> _motor; ///< While one is held.
};

} // namespace VORN::Tarnox
