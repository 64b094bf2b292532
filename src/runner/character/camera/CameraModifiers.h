#pragma once

#include "engine/animation/AnimationCurve.h"
#include "runner/character/camera/CameraConfig.h"

namespace VORN::Tarnox {

class CharacterAbilityBlueprint;
class CharacterMotor;
class CustomJumpingState;
class MainCharacterSystem;

/// Sets the position to the config's offset from the runner.
class CameraOffsetModifier final : public CameraModifier {
public:
    bool Apply(CameraContext& context) override;
};

/// Base of the modifiers that watch the runner's motor.
class CameraMotorModifier : public CameraModifier {
protected:
    CharacterMotor& Motor();

private:
    VORN_REFLECTED;

    Ref<MainCharacterSystem> _mainCharacterSystem; ///< The scene's, when empty.
};

/// Keeps the height of the last ground, so that jumps do not move the camera.
class CameraGroundedModifier final : public CameraMotorModifier {
public:
    bool Apply(CameraContext& context) override;
};

/// Rises with a jump that was made with one of the listed abilities.
class CameraJumpModifier final : public CameraMotorModifier {
public:
    struct AbilitySettings {
        Ref<CharacterAbilityBlueprint> Ability;
        float OffsetFactor = 0; ///< The share of the height gained that the camera follows.
    };

    bool Apply(CameraContext& context) override;

private:
    VORN_REFLECTED;

    std::vector<AbilitySettings> _abilitySettings;
    const AbilitySettings* _activeSettings = nullptr; ///< Chosen at take-off.
    int _lastJump = 0;
};

/// Sets the position during a flight. The curves run over the climb, from 0 to 1.
class CameraFlyModifier final : public CameraMotorModifier {
public:
    bool Apply(CameraContext& context) override;

private:
    VORN_REFLECTED;

    AnimationCurve _yPositionOffset;
    AnimationCurve _zPositionOffset;
    AnimationCurve _yFocusOffset;
};

/// Sets the position during a pogo stick's bounce. The curves run over the bounce, from 0 to 1.
class CameraPogoModifier final : public CameraMotorModifier {
public:
    bool Apply(CameraContext& context) override;

private:
    VORN_REFLECTED;

    AnimationCurve _yPositionOffset; ///< 0 stays at the height of the take-off, 1 is level with the runner.
    AnimationCurve _yFocusOffset;
    Shared<CustomJumpingState> _jumpState; ///< Kept after the bounce, for the fall.
    Vec3 _originalPosition;
};

/// Eases the field of view to the config's, widened by the first listed ability that is in use.
class CameraFieldOfViewModifier final : public CameraMotorModifier {
public:
    struct AbilitySettings {
        Ref<CharacterAbilityBlueprint> Ability;
        int FieldOfViewOffset = 0;
    };

    bool Apply(CameraContext& context) override;

private:
    VORN_REFLECTED;

    float _smoothSpeed = 0.5f;
    std::vector<AbilitySettings> _abilitySettings;
};

} // namespace VORN::Tarnox
