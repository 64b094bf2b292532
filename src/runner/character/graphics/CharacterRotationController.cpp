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
    const float speedRatio = _motor->Velocity.z > 0 ? _motor->Velocity.z / _abilities->MinSpeed() : 1;
    return _abilities->LaneChangeDuration() / speedRatio;
}

void CharacterRotationController::Lean(int laneOffset) {
    const float duration = LeanDuration();
    if (duration <= 0)
        return;
    _tweener.Kill();
    _tweener = Tween::LocalRotate(*_characterRoot, {0, static_cast<float>(laneOffset) * RotationAngle, 0}, duration / 2)
                   .SetEase(_ease)
                   .SetLoops(2, LoopType::Yoyo)
                   .OnComplete([root = _characterRoot] { root->SetRotation({}); });
}

VORN_REFLECT(CharacterRotationController, Component) {
    FIELDS(_motor, _events, _abilities, _ease, _characterRoot);
}

} // namespace VORN::Tarnox
