/*
 * Registers the row base for reflection and leaves `IsInitialized` out of its fields.
 */
#include "ui/scrolling/UIRecycleScrollingElement.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/Layout.h"

namespace VORN::Tarnox {

VORN_REFLECT(UIRecycleScrollingElement, Component) {}

} // namespace VORN::Tarnox
