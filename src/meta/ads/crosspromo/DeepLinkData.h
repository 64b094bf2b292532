#pragma once

#include "meta/ads/crosspromo/Impression.h"

#include <optional>
#include <string>

namespace VORN::CrossPromo {

struct DeepLinkData;

/// The promotion that a link carries, in the "vorn_xp_popup" member of its "_p" parameter.
struct DeepLinkData {
    DeepLinkData() = default;
    /// All three absent without an impression.
    explicit DeepLinkData(const Impression* impression);

    std::optional<std::string> ImpressionId;
    std::optional<std::string> SourceAppId;
    std::optional<std::string> CampaignId;

    bool operator==(const DeepLinkData&) const = default;
};

} // namespace VORN::CrossPromo
