#pragma once

#include "meta/ads/crosspromo/ImpressionData.h"
#include "meta/ads/crosspromo/Reward.h"
#include <string>
#include <vector>

namespace VORN::CrossPromo {

/// All that the presenter needs for one showing. The game fills only the impression and the two addresses.
struct CrossPromoData {
    ImpressionData ImpressionData;
    std::string TitleText;
    std::string DescriptionText;
    std::string ActionButtonText;
    std::vector<Reward> Rewards;
    std::string StoreURL;           ///< What the action opens; empty for nothing.
    std::string ViewAttributionURL; ///< Told about each impression once its content shows; empty for none.
};

} // namespace VORN::CrossPromo
