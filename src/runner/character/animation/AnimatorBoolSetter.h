/*
 * Lets an animator state set a shared bool when it is entered or left. Each callback passes its
 * own message to Handle, which lets the configured one through, so one instance reacts to one side
 * of the state.
 */
#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/animation/AnimationSelectors.h"

namespace VORN {
class BoolVariable;
}

namespace VORN::Tarnox {

enum class StateMachineMessage { OnStateEnter, OnStateExit };

/// Sets a shared variable.
class AnimatorBoolSetter final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) override {
        Handle(StateMachineMessage::OnStateEnter, animator, layer);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int layer) override {
        Handle(StateMachineMessage::OnStateExit, animator, layer);
    }

private:
    VORN_REFLECTED;

    void Handle(StateMachineMessage message, const Animator& animator, int layer) const;

    StateMachineMessage _message = StateMachineMessage::OnStateEnter;
    Ref<BoolVariable> _variable;
    // Leaving or entering on the other message does not bring the former value back.
    bool _value = false;
};

} // namespace VORN::Tarnox
