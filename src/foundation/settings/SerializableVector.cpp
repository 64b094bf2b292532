/*
 * Registers the fields of both vector records, in declaration order, for reflection.
 */
#include "foundation/settings/SerializableVector.h"

#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(SerializableVector3) {
    FIELDS(a, b, c);
}

VORN_REFLECT(SerializableVector4) {
    FIELDS(a, b, c, d);
}

} // namespace VORN
