/*
 * Follows the base's event, which carries the flag itself, with a second one chosen by whether the
 * flag is true.
 */
#include "foundation/signals/BoolVariableChangeListener.h"

namespace VORN {

void BoolVariableChangeListener::HandleChange(bool value) {
    VariableChangeListener::HandleChange(value);
    (value ? _onTrue : _onFalse).Raise();
}

VORN_REFLECT(BoolVariableChangeListener, VariableChangeListener<BoolVariable>) {
    FIELDS(_onTrue, _onFalse);
}

} // namespace VORN
