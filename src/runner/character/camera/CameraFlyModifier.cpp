/*
 * Starts from the base position at each call and, while the motor is in a flying state, adds
 * offsets read from curves at the current climb.
 */
#include "runner/character/camera/CameraFlyModifier.h"

#include "runner/character/CharacterInfo.h"
#include "runner/character/motor/FlyingState.h"

namespace VORN::Tarnox {

bool CameraFlyModifier::Apply(CameraContext& context) {
    context.Position = BasePosition(context);
    // Cleared first, so that the focus offset of a flight does not remain once the flight is over.
    context.FocusOffset = {};
    if (const auto flight = Motor().CurrentState().As<FlyingState>()) {
        const float climb = flight->HeightDelta();
        context.Position += Vec3(0, _yPositionOffset.Evaluate(climb), _zPositionOffset.Evaluate(climb));
        context.FocusOffset.y = _yFocusOffset.Evaluate(climb);
    }
    return false;
}

VORN_REFLECT(CameraFlyModifier, CameraMotorModifier) {
    FIELDS(_yPositionOffset, _zPositionOffset, _yFocusOffset);
}

} // namespace VORN::Tarnox
