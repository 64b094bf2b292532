/*
 * Registers the toggle's fields for reflection and adds no behaviour.
 */
#include "tools/debug/AdAdapterToggle.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(AdAdapterToggle, VORNButton) {
    FIELDS(_toggleImage, _adapter, _enableSprite, _disableSprite);
}

} // namespace VORN::Tarnox
