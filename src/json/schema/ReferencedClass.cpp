/*
 * Lists both fields of ReferencedClass for the reflection system.
 */
#include "json/schema/ReferencedClass.h"
#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(ReferencedClass) {
    FIELDS(DudeName, MyDudeness);
}

} // namespace VORN
