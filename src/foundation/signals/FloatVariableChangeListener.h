/*
 * Gives the listener template a concrete component type for float variables.
 */
#pragma once

#include "foundation/signals/FloatVariable.h"
#include "foundation/signals/VariableChangeListener.h"

namespace VORN {

class FloatVariableChangeListener final : public VariableChangeListener<FloatVariable> {};

} // namespace VORN
