/*
 * Walks the triggers in list order and raises each action whose flag has the wanted value. Flags
 * are read as the loop reaches them, so one action can change the outcome of a later one.
 */
#include "foundation/signals/ConditionalTrigger.h"

namespace VORN {

void ConditionalTrigger::Execute() {
    for (const Trigger& trigger : _triggers) {
        if (!trigger.Variable || trigger.Variable->Value() == trigger.Value) {
            trigger.Action.Raise();
        }
    }
}

VORN_REFLECT(ConditionalTrigger::Trigger) {
    FIELDS(Variable, Value, Action);
}

VORN_REFLECT(ConditionalTrigger, Component) {
    FIELD(_triggers);
    METHOD(Execute);
}

} // namespace VORN
