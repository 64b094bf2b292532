#pragma once

#include "meta/base/tooltips/TooltipData.h"
#include "records/menus/UserIngameCommunicationData.h"

namespace VORN::Tarnox {

struct GenericTooltipData : TooltipData {
    /// In the current language; empty without a text.
    std::string GetLocalizedText() const { return LocalizedText ? LocalizedText() : std::string(); }

    TooltipLocale LocalizedText;
    TooltipArrowAnchor Anchor = TooltipArrowAnchor::TopLeft;
    TooltipLocation Location = TooltipLocation::Other;
};

} // namespace VORN::Tarnox
