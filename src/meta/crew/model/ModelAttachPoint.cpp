/*
 * Lists an attach point's type and transform for reflection.
 */
#include "meta/crew/model/ModelAttachPoint.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ModelAttachPoint) {
    FIELDS(Type, Transform);
}

} // namespace VORN::Tarnox
