#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

class CharacterMotor;
class CharacterMotorAbilities;
class CharacterMotorEvents;

/// Turns the runner's model into each lane change and back, the quicker the faster the run.
class CharacterRotationController final : public Component {
public:
    static constexpr float DefaultLaneChangeDuration = 0.23f;
    static constexpr float RotationAngle = 45;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Lean(int laneOffset);
    float LeanDuration() const;

    Ref<CharacterMotor> _motor;
    Ref<CharacterMotorEvents> _events;
    Ref<CharacterMotorAbilities> _abilities;
    Ease _ease = Ease::OutQuad;
    Ref<Transform> _characterRoot; ///< By default the model of the graphics controller beside it.
    Tween _tweener;
};

} // namespace VORN::Tarnox
