/*
 * Registers the anchor, horizontal position, edge multiplier and rotation of an arrow placement
 * with reflection, under their member names.
 */
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

VORN_REFLECT(TooltipArrowAnchorPosition) {
    FIELDS(Anchor, PositionX, MultiplierY, Rotation);
}

} // namespace VORN::Tarnox
