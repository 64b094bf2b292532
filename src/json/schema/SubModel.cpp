/*
 * Lists the one field of SubModel for the reflection system.
 */
#include "json/schema/SubModel.h"
#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(SubModel) {
    FIELD(ManyDudes);
}

} // namespace VORN
