/*
 * Reflects the amount range that the derived kinds of pack share.
 */
#include "ui/images/BaseCurrencyPackVisuals.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(BaseCurrencyPackVisuals) {
    FIELDS(CurrencyRange);
}

} // namespace VORN::Tarnox
