/*
 * Registers a to d, which RecordReader matches against JSON keys.
 */
#include "foundation/settings/SerializableVector4.h"

#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(SerializableVector4) {
    FIELDS(a, b, c, d);
}

} // namespace VORN
