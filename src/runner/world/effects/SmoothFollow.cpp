/*
 * Moves its object after a target each frame, then tells listeners through an event. OnCreate
 * records the resting angles and picks the default target, if there is one, over a target set
 * earlier.
 */
#include "runner/world/effects/SmoothFollow.h"

#include "runner/world/effects/SmoothFloat.h"

#include <array>

namespace VORN::Tarnox {

// Takes the target's world position and local rotation, without the offset, and does not raise
// OnFollowed.
void SmoothFollow::FastForward() {
    if (Target) {
        GetTransform().SetPosition(Target->Position());
        GetTransform().SetLocalRotation(Target->LocalRotation());
    }
}

void SmoothFollow::OnCreate() {
    _baseRotation = GetTransform().LocalEulerAngles();
    if (_defaultTarget) {
        Target = _defaultTarget;
    }
}

void SmoothFollow::LateUpdate() {
    if (!Target) {
        return;
    }
    const std::array moves{_smoothPosX, _smoothPosY, _smoothPosZ};
    const std::array turns{_smoothRotX, _smoothRotY, _smoothRotZ};
    Vec3 position = Target->Position();
    Vec3 angles = _baseRotation;
    for (int axis = 0; axis < 3; ++axis) {
        if (moves[axis].On) {
            position[axis] = _positionOffset[axis] + DampedStep(GetTransform().Position()[axis], position[axis],
                                                                _posSmoothVelocity, moves[axis].Value);
        }
        if (turns[axis].On) {
            angles[axis] =
                DampedAngleStep(angles[axis], Target->LocalEulerAngles()[axis], _rotSmoothVelocity, turns[axis].Value);
        }
    }
    GetTransform().SetPosition(position);
    GetTransform().SetLocalEulerAngles(angles);
    // Comes after both setters, so listeners find the finished pose and their changes are not
    // overwritten in this step. Without a target it is not raised.
    OnFollowed.Raise();
}

VORN_REFLECT(SmoothFollow, Component) {
    FIELDS(_defaultTarget, _smoothPosX, _smoothPosY, _smoothPosZ, _smoothRotX, _smoothRotY, _smoothRotZ,
           _positionOffset);
    METHOD(FastForward);
}

} // namespace VORN::Tarnox
