#pragma once

#include "foundation/input/GestureInputType.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/IntVariable.h"

namespace VORN::Tarnox {

class CharacterMotor;

/// Keeps the latest gesture and offers it to the motor's state each frame, so that a swipe made a moment too early
/// still counts. A double tap that the state does not want goes to the powers.
class CharacterInputController final : public Component {
public:
    /// Seconds of game time.
    static constexpr float MaximumInputQueueDuration = 0.5f;

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void VornInput_OnGestureInput(GestureInputType gesture);

    Ref<CharacterMotor> _motor;
    IntReference _moveCounter; ///< Counts the gestures carried out.
    Ref<EventChannel> _doubleTapEvent;
    Ref<BoolVariable> _runPaused;

    GestureInputType _queuedInput = GestureInputType::None;
    float _queuedInputTimer = 0;
};

} // namespace VORN::Tarnox
