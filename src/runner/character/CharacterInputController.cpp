/*
 * Holds one gesture between the input system's event and the motor state's `ProcessInput`. A newer
 * gesture replaces the waiting one and restarts its clock.
 */
#include "runner/character/CharacterInputController.h"

#include "foundation/input/VornInput.h"
#include "runner/character/motor/MotorState.h"

namespace VORN::Tarnox {

void CharacterInputController::OnEnable() {
    if (const Ref<VornInput> input = VornInput::Instance()) {
        input->OnGestureInput.Add(this, &CharacterInputController::VornInput_OnGestureInput);
    }
}

void CharacterInputController::OnDisable() {
    if (VornInput::IsInstantiated()) {
        VornInput::Instance()->OnGestureInput.RemoveAll(this);
    }
}

void CharacterInputController::VornInput_OnGestureInput(GestureInputType gesture) {
    // Gestures made during a pause are dropped, but one that was already waiting is kept.
    if (!_runPaused->Value()) {
        _queuedInput = gesture;
        _queuedInputTimer = 0;
    }
}

void CharacterInputController::Update() {
    const Shared<MotorState> state = _motor->CurrentState();
    if (!state || _queuedInput == GestureInputType::None) {
        return;
    }
    // Taken out before it is tried, and put back below only if refused. With frames of 0.2 seconds
    // a swipe is tried at 0.2 and 0.4, then dropped at 0.6.
    const GestureInputType gesture = std::exchange(_queuedInput, GestureInputType::None);
    _queuedInputTimer += Time::DeltaTime();
    if (_queuedInputTimer > MaximumInputQueueDuration) {
        return;
    }

    if (state->ProcessInput(gesture)) {
        _moveCounter.SetValue(_moveCounter.Value() + 1);
    } else if (gesture != GestureInputType::DoubleTap) {
        _queuedInput = gesture;
    } else if (_doubleTapEvent) {
        _doubleTapEvent->Raise();
    }
}

VORN_REFLECT(CharacterInputController, Component) {
    FIELDS(_motor, _moveCounter, _doubleTapEvent, _runPaused);
}

} // namespace VORN::Tarnox
