/*
 * Gives the listener template a concrete component type for integer variables.
 */
#pragma once

#include "foundation/signals/IntVariable.h"
#include "foundation/signals/VariableChangeListener.h"

namespace VORN {

class IntVariableChangeListener final : public VariableChangeListener<IntVariable> {};

} // namespace VORN
