/*
 * Stores a flag and then announces it, without the comparison that SetValue makes.
 */
#include "foundation/signals/BoolVariable.h"

namespace VORN {

void BoolVariable::Raise(bool value) {
    // Stored first, so that listeners reading Value() see the new flag.
    _value = value;
    OnChanged.Raise(value);
}

VORN_REFLECT(BoolVariable, EventVariable<bool>) {
    METHOD(Raise);
}

} // namespace VORN
