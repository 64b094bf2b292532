/*
 * Registers the float variable asset; storage and change checks come from the base.
 */
#include "foundation/signals/FloatVariable.h"

namespace VORN {

VORN_REFLECT(FloatVariable, EventVariable<float>) {}

} // namespace VORN
