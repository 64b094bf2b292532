/*
 * Registers both fields of a mapping row with reflection, under their member names.
 */
#include "ui/navigation/ProductViewConfigMapping.h"

#include "core/Reflect.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProductViewConfigMapping) {
    FIELDS(ProductType, ViewConfigId);
}

} // namespace VORN::Tarnox
