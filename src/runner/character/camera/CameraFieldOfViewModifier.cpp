/*
 * Moves the field of view part of the way to its target at each call, starting from the value that
 * the context still holds from before.
 */
#include "runner/character/camera/CameraFieldOfViewModifier.h"

#include "runner/character/CharacterInfo.h"
#include "runner/character/camera/CameraConfig.h"

namespace VORN::Tarnox {

bool CameraFieldOfViewModifier::Apply(CameraContext& context) {
    const AbilitySettings* inUse = FirstInUse(_abilitySettings, Motor());
    const float wanted = Config->FieldOfView + (inUse ? inUse->FieldOfViewOffset : 0);
    // At a speed of 0.5 and a frame of 0.02 seconds, the step is 1% of the gap: from 60 towards 70
    // it gives 60.1.
    context.FieldOfView = Lerp(context.FieldOfView, wanted, Time::DeltaTime() * _smoothSpeed);
    return true;
}

VORN_REFLECT(CameraFieldOfViewModifier::AbilitySettings) {
    FIELDS(Ability, FieldOfViewOffset);
}

VORN_REFLECT(CameraFieldOfViewModifier, CameraMotorModifier) {
    FIELDS(_smoothSpeed, _abilitySettings);
}

} // namespace VORN::Tarnox
