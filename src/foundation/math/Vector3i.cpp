/*
 * Registers the three coordinates with reflection under their own names.
 */
#include "foundation/math/Vector3i.h"

#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(Vector3i) {
    FIELDS(x, y, z);
}

} // namespace VORN
