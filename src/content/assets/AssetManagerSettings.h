/*
 * Holds the limit that sizes each of the asset manager's two sets of slots, and two delay ranges.
 */
#pragma once

#include "content/assets/AssetManagerDelaySettings.h"

namespace VORN::Tarnox {

struct AssetManagerSettings {
    static constexpr int DefaultConcurrentLoads = 5;

    AssetManagerDelaySettings PreLoadDelay;
    AssetManagerDelaySettings PostLoadDelay;
    int MaxConcurrentLoads = DefaultConcurrentLoads; ///< Below 1 means the default.
};

} // namespace VORN::Tarnox
