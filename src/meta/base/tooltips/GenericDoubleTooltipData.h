#pragma once

#include "meta/base/tooltips/GenericTooltipData.h"
#include "meta/base/tooltips/TooltipData.h"

namespace VORN::Tarnox {

struct GenericDoubleTooltipData : GenericTooltipData {
    TooltipLocale SubLocalizedText;
};

} // namespace VORN::Tarnox
