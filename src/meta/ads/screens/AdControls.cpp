/*
 * Registers the interstitial controls with reflection, both screen variants under their common
 * base, without fields.
 */
#include "meta/ads/screens/AdControls.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(InterstitialsControl, Component) {}
VORN_REFLECT(MainMenuInterstitialsControl, InterstitialsControl) {}
VORN_REFLECT(EndRunInterstitialsControl, InterstitialsControl) {}

} // namespace VORN::Tarnox
