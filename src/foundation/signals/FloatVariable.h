/*
 * Defines the float variable asset and a field type that takes a constant or such a variable.
 */
#pragma once

#include "foundation/signals/EventVariable.h"
#include "foundation/signals/VariableReference.h"

namespace VORN {

class FloatVariable : public EventVariable<float> {};

using FloatReference = VariableReference<FloatVariable>;

} // namespace VORN
