#pragma once

#include <optional>
#include <string>

namespace VORN::CrossPromo {

/// One creative of a promotion, as impressions and links describe it. Any field may be absent.
struct ImpressionData {
    std::optional<std::string> CampaignId;
    std::optional<std::string> CreativeId;
    std::optional<std::string> Placement; ///< "Pre", "Post", "EndRun", "None" or "Button".
    std::optional<std::string> Trigger;
    std::optional<std::string> SourceAppId; ///< The promoting game.
    std::optional<std::string> TargetAppId; ///< The promoted game.
};

} // namespace VORN::CrossPromo
