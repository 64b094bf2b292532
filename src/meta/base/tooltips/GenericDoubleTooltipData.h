#pragma once

#include "meta/base/tooltips/GenericTooltipData.h"
#include "meta/base/tooltips/TooltipData.h"

namespace VORN::Tarnox {

struct GenericDoubleTooltipData : GenericTooltipData {
    /// In the current language; empty without a second text.
    std::string GetLocalizedSubText() const { return SubLocalizedText ? SubLocalizedText() : std::string(); }

    TooltipLocale SubLocalizedText;
};

} // namespace VORN::Tarnox
