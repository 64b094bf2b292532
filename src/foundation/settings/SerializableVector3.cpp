/*
 * Registers a, b and c, the keys a settings file uses.
 */
#include "foundation/settings/SerializableVector3.h"

#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(SerializableVector3) {
    FIELDS(a, b, c);
}

} // namespace VORN
