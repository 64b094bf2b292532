#pragma once

#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"

namespace VORN {

class CanvasGroup;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;
class UITimeIndicator;
class UIAnimation;

/// Where a template puts its arrow for one anchor.
struct TooltipArrowAnchorPosition {
    TooltipArrowAnchor Anchor = TooltipArrowAnchor::TopLeft;
    float PositionX = 0;
    float MultiplierY = 0; ///< 1 is the bubble's top edge, -1 its bottom.
    float Rotation = 0;    ///< Degrees.
};

} // namespace VORN::Tarnox
