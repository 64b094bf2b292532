/*
 * Reads the flag at the moment of the call and raises one of two events; without a variable it
 * raises neither.
 */
#include "foundation/signals/BoolConditionalExpression.h"

#include "core/EngineLog.h"

namespace VORN {

void BoolConditionalExpression::Evaluate() {
    if (!_variable) {
        EngineLog::Error("Missing variable reference");
        return;
    }
    (_variable->Value() ? _onTrue : _onFalse).Raise();
}

VORN_REFLECT(BoolConditionalExpression, Component) {
    FIELDS(_variable, _onTrue, _onFalse);
    METHOD(Evaluate);
}

} // namespace VORN
