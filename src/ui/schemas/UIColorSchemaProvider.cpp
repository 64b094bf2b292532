/*
 * Registers the provider component with its schema collection as a reflected field.
 */
#include "ui/schemas/UIColorSchemaProvider.h"

#include <typeinfo>

namespace VORN::Tarnox {

VORN_REFLECT(UIColorSchemaProvider, Component) {
    FIELD(Schemas);
}

} // namespace VORN::Tarnox
