/*
 * Registers the vector variable asset; storage and change checks come from the base.
 */
#include "foundation/signals/Vector3Variable.h"

namespace VORN {

VORN_REFLECT(Vector3Variable, EventVariable<Vec3>) {}

} // namespace VORN
