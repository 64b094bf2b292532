#pragma once

#include "meta/base/tooltips/TooltipData.h"
#include "records/menus/UserIngameCommunicationData.h"

namespace VORN::Tarnox {

struct GenericTooltipData : TooltipData {
    TooltipLocale LocalizedText;
    TooltipArrowAnchor Anchor = TooltipArrowAnchor::TopLeft;
    TooltipLocation Location = TooltipLocation::Other;
};

} // namespace VORN::Tarnox
