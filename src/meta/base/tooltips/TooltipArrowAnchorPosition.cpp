#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeLabels.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

VORN_REFLECT(TooltipArrowAnchorPosition) {
    FIELDS(Anchor, PositionX, MultiplierY, Rotation);
}

} // namespace VORN::Tarnox
