/*
 * Registers the renderer base with reflection as a Component, with no fields of its own.
 */
#include "meta/ads/crosspromo/XPRendererBase.h"

#include <algorithm>

#include "content/device/AppLifeCycle.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Layout.h"

namespace VORN::CrossPromo {

VORN_REFLECT(XPRendererBase, Component) {}

} // namespace VORN::CrossPromo
