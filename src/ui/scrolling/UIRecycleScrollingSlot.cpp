/*
 * Registers the slot for reflection, listing neither its template nor its element.
 */
#include "ui/scrolling/UIRecycleScrollingSlot.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/Layout.h"

namespace VORN::Tarnox {

VORN_REFLECT(UIRecycleScrollingSlot, Component) {}

} // namespace VORN::Tarnox
