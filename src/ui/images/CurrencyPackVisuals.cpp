/*
 * Reflects the pack's own set beside the inherited range.
 */
#include "ui/images/CurrencyPackVisuals.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(CurrencyPackVisuals, BaseCurrencyPackVisuals) {
    FIELDS(_itemVisualSet);
}

} // namespace VORN::Tarnox
