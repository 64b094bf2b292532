/*
 * Registers the property and its amount for reflection.
 */
#include "runner/powers/PropertyValue.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(PropertyValue) {
    FIELDS(PropertyType, Value);
}

} // namespace VORN::Tarnox
