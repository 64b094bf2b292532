#pragma once

#include "runner/character/camera/CameraContext.h"
#include "runner/character/camera/CameraModifier.h"
#include "runner/character/camera/CameraMotorModifier.h"

namespace VORN::Tarnox {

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
