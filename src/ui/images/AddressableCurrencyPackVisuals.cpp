/*
 * Registers the pack's visual set as a reflected field.
 */
#include "ui/images/AddressableCurrencyPackVisuals.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(AddressableCurrencyPackVisuals, BaseCurrencyPackVisuals) {
    FIELDS(_itemVisualSet);
}

} // namespace VORN::Tarnox
