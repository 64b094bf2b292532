/*
 * Registers the base schema type, with its id as a reflected field.
 */
#include "ui/schemas/UIColorSchema.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(UIColorSchema) {
    FIELD(ID);
}

} // namespace VORN::Tarnox
