/*
 * Registers the float listener for reflection under its template base.
 */
#include "foundation/signals/FloatVariableChangeListener.h"

namespace VORN {

VORN_REFLECT(FloatVariableChangeListener, VariableChangeListener<FloatVariable>) {}

} // namespace VORN
