/*
 * Hands the two clouds their nozzles and plays the climb's tilt and stretch. StartBoost only sets
 * a timer; Update counts it down and turns what is left into a place on the curve. ShowBoost works
 * from the pose stored in OnCreate, so strengths never add up from frame to frame.
 */
#include "runner/character/effects/JetpackEffectsController.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void JetpackEffectsController::OnCreate() {
    _baseRotation = GetTransform().EulerAngles();
    _baseScale = GetTransform().LocalScale();
}

void JetpackEffectsController::OnDisable() {
    _boostTimer = 0;
    ShowBoost(0);
}

void JetpackEffectsController::AttachToJetpack(const ModelAttachPoints& modelAttachPoints) {
    _leftCloud->Attach(*modelAttachPoints.GetAttachPoint(_leftCloudAttachPoint));
    _rightCloud->Attach(*modelAttachPoints.GetAttachPoint(_rightCloudAttachPoint));
}

void JetpackEffectsController::Detach() {
    _leftCloud->Detach();
    _rightCloud->Detach();
}

void JetpackEffectsController::Update() {
    if (_boostTimer <= 0)
        return;
    _boostTimer -= Time::DeltaTime();
    // With a time of 2 and 0.5 left, the curve is read at 0.75; the last step reads it at 1 or
    // just past, and that pose stays.
    ShowBoost(_heightAdjustmentCurve.Evaluate(1 - _boostTimer / _heightAdjustmentTime));
}

void JetpackEffectsController::ShowBoost(float strength) {
    GetTransform().SetEulerAngles(_baseRotation + strength * _heightAdjustmentRotationVector);
    GetTransform().SetLocalScale(_baseScale + strength * _heightAdjustmentScaleVector);
}

VORN_REFLECT(JetpackEffectsController, Component) {
    FIELDS(_leftCloud, _rightCloud, _leftCloudAttachPoint, _rightCloudAttachPoint);
    FIELDS(_heightAdjustmentCurve, _heightAdjustmentTime, _heightAdjustmentRotationVector,
           _heightAdjustmentScaleVector);
}

} // namespace VORN::Tarnox
