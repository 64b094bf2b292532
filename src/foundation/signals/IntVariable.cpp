/*
 * Records the size of the step, then lets the base store and announce the value.
 */
#include "foundation/signals/IntVariable.h"

namespace VORN {

void IntVariable::SetValue(int value) {
    // Must come first, as the base overwrites the old value and listeners may read Delta.
    Delta = static_cast<int>(std::int64_t{value} - _value);
    EventVariable::SetValue(value);
}

VORN_REFLECT(IntVariable, EventVariable<int>) {}

} // namespace VORN
