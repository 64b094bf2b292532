/*
 * Listens for lane changes and plays a lean for each: a tween that turns the model about its
 * vertical axis and back, timed by the forward speed.
 */
#include "runner/character/graphics/CharacterRotationController.h"

#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/motor/CharacterMotor.h"

namespace VORN::Tarnox {

void CharacterRotationController::OnCreate() {
    if (!_characterRoot)
        _characterRoot = &GetComponent<CharacterGraphicsController>()->ModelGraphics()->GetTransform();
    _events->OnLaneChangeStarted.Add(this, &CharacterRotationController::Lean);
}

float CharacterRotationController::LeanDuration() const {
    if (!_abilities)
        return DefaultLaneChangeDuration;
    // Backwards there is no lean. Standing still would give a lean without end, so it takes the plain duration.
    const float speed = _motor->Velocity.z;
    if (speed < 0)
        return 0;
    const float speedRatio = speed > 0 ? speed / _abilities->MinSpeed() : 1;
    // At twice the minimum speed the ratio is 2, so a lane change of 0.5 seconds leans for 0.25.
    return _abilities->LaneChangeDuration() / speedRatio;
}

void CharacterRotationController::Lean(int laneOffset) {
    const float duration = LeanDuration();
    if (duration <= 0)
        return;
    _tweener.Kill();
    // Two loops of half the duration each: 0.23 seconds is 0.115 out and 0.115 back, reaching 45
    // degrees for one lane. Resetting the rotation at the end clears any angle left by a lean that
    // was cut short.
    _tweener = Tween::LocalRotate(*_characterRoot, {0, static_cast<float>(laneOffset) * RotationAngle, 0}, duration / 2)
                   .SetEase(_ease)
                   .SetLoops(2, LoopType::Yoyo)
                   .OnComplete([root = _characterRoot] { root->SetRotation({}); });
}

VORN_REFLECT(CharacterRotationController, Component) {
    FIELDS(_motor, _events, _abilities, _ease, _characterRoot);
}

} // namespace VORN::Tarnox
