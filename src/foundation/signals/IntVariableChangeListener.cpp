/*
 * Registers the integer listener for reflection under its template base.
 */
#include "foundation/signals/IntVariableChangeListener.h"

namespace VORN {

VORN_REFLECT(IntVariableChangeListener, VariableChangeListener<IntVariable>) {}

} // namespace VORN
