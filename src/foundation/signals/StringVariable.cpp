/*
 * Registers the string variable asset; storage and change checks come from the base.
 */
#include "foundation/signals/StringVariable.h"

namespace VORN {

VORN_REFLECT(StringVariable, EventVariable<std::string>) {}

} // namespace VORN
