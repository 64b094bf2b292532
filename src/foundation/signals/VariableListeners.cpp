/*
 * Turns flags into responses in two ways: a listener reacts when its variable announces a value,
 * while the other two components read their flags only when they are called.
 */
#include "foundation/signals/VariableListeners.h"

#include "core/EngineLog.h"

namespace VORN {

void BoolVariableChangeListener::HandleChange(bool value) {
    // Raises the event that carries the value before the one for true or false.
    VariableChangeListener::HandleChange(value);
    (value ? _onTrue : _onFalse).Raise();
}

void ConditionalTrigger::Execute() {
    for (const Trigger& trigger : _triggers) {
        // The null test comes first and protects the read. With Value false, a false flag raises
        // the action and a true one skips it.
        if (!trigger.Variable || trigger.Variable->Value() == trigger.Value) {
            trigger.Action.Raise();
        }
    }
}

void BoolConditionalExpression::Evaluate() {
    // Neither response runs without a variable, as there is no default outcome.
    if (!_variable) {
        EngineLog::Error("Missing variable reference");
        return;
    }
    (_variable->Value() ? _onTrue : _onFalse).Raise();
}

VORN_REFLECT(IntVariableChangeListener, VariableChangeListener<IntVariable>) {}
VORN_REFLECT(FloatVariableChangeListener, VariableChangeListener<FloatVariable>) {}

VORN_REFLECT(BoolVariableChangeListener, VariableChangeListener<BoolVariable>) {
    FIELDS(_onTrue, _onFalse);
}

VORN_REFLECT(ConditionalTrigger::Trigger) {
    FIELDS(Variable, Value, Action);
}

VORN_REFLECT(ConditionalTrigger, Component) {
    FIELD(_triggers);
    METHOD(Execute);
}

VORN_REFLECT(BoolConditionalExpression, Component) {
    FIELDS(_variable, _onTrue, _onFalse);
    METHOD(Evaluate);
}

} // namespace VORN
