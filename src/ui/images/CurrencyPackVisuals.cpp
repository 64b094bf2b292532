#include "ui/images/CurrencyPackVisuals.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(CurrencyPackVisuals) {
    FIELDS(CurrencyRange, Visuals);
}

} // namespace VORN::Tarnox
