/*
 * Draws a random wait when the state or its machine is entered, as `_mode` says, then fires a
 * trigger once when the state's normalized time passes it.
 */
#include "runner/character/animation/WaitAndTrigger.h"

#include "core/EngineRandom.h"
#include "engine/animation/Animator.h"

namespace VORN::Tarnox {

void WaitAndTrigger::SetWaitTime() {
    _waitTime = EngineRandom::Range(_minWaitTime, _maxWaitTime);
    _triggered = false;
}

void WaitAndTrigger::OnStateMachineEnter(Animator&) {
    if (_mode == ParameterSetMode::OnStateMachineEnter)
        SetWaitTime();
}

void WaitAndTrigger::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
    if (_mode == ParameterSetMode::OnStateEnter)
        SetWaitTime();
}

void WaitAndTrigger::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) {
    // Normalized time counts plays, so a wait of 2.5 ends halfway through the third. The exchange
    // runs only once the time has passed, and then blocks further triggers until `SetWaitTime`.
    if (state.NormalizedTime > _waitTime && !std::exchange(_triggered, true))
        animator.SetTrigger(_triggerName);
}

VORN_REFLECT(WaitAndTrigger, StateBehaviour) {
    FIELDS(_minWaitTime, _maxWaitTime, _triggerName, _mode);
}

} // namespace VORN::Tarnox
