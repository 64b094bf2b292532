/*
 * Pairs a placement's name with the capping condition kept for it.
 */
#pragma once

#include "services/ads/library/ClientCappingConditional.h"

namespace VORN::Ads {

struct PlacementConditionalEntry {
    std::string PlacementName;
    Ref<ClientCappingConditional> Conditional;
};

} // namespace VORN::Ads
