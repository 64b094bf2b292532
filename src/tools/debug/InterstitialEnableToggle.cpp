#include "tools/debug/InterstitialEnableToggle.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(InterstitialEnableToggle, VORNButton) {
    FIELDS(_toggleImage, _enableSprite, _disableSprite);
}

} // namespace VORN::Tarnox
