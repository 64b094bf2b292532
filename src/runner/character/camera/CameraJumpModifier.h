#pragma once

#include "runner/character/camera/CameraContext.h"
#include "runner/character/camera/CameraModifier.h"
#include "runner/character/camera/CameraMotorModifier.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
