/*
 * Describes a pool group's name and its template pools for reflection.
 */
#include "foundation/pooling/TemplatePoolGroup.h"

#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(TemplatePoolGroup) {
    FIELDS(name, templatePools);
}

} // namespace VORN
