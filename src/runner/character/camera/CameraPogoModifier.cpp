/*
 * Blends the camera's height between the one noted when a bounce was first seen and the present
 * base height, by a curve over the bounce's progress.
 */
#include "runner/character/camera/CameraPogoModifier.h"

#include "runner/character/CharacterInfo.h"
#include "runner/character/motor/CustomJumpingState.h"

namespace VORN::Tarnox {

bool CameraPogoModifier::Apply(CameraContext& context) {
    context.Position = BasePosition(context);
    context.FocusOffset = {};
    // A new state object marks a new bounce; the same one must not reset the starting height.
    if (const auto jump = Motor().CurrentState().As<CustomJumpingState>(); jump && jump != _jumpState) {
        _jumpState = jump;
        _originalPosition = context.Position;
    }
    // The kept state goes on shaping the height after the bounce, until another replaces it.
    if (_jumpState) {
        context.Position.y =
            Lerp(_originalPosition.y, context.Position.y, _yPositionOffset.Evaluate(_jumpState->JumpT));
        context.Position = ClampPosition(context.Position, context);
        context.FocusOffset.y = _yFocusOffset.Evaluate(_jumpState->JumpT);
    }
    return false;
}

VORN_REFLECT(CameraPogoModifier, CameraMotorModifier) {
    FIELDS(_yPositionOffset, _yFocusOffset);
}

} // namespace VORN::Tarnox
