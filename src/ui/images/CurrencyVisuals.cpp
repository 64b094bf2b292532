/*
 * Reflects icon and packs; pack order matters to the base's GetPackVisuals.
 */
#include "ui/images/CurrencyVisuals.h"

#include "core/Reflect.h"
#include "engine/render/Sprite.h"

namespace VORN::Tarnox {

VORN_REFLECT(CurrencyVisuals, BaseCurrencyVisuals) {
    FIELDS(_icon, _packs);
}

} // namespace VORN::Tarnox
