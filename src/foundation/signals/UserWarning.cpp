/*
 * Exposes the three strings of a user warning to reflection.
 */
#include "foundation/signals/UserWarning.h"

#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(UserWarning) {
    FIELDS(Header, Description, ImageKey);
}

} // namespace VORN
