#pragma once

#include "engine/scene/Object.h"

namespace VORN::UserAttribution {

/// A provider's settings, as the asset "UserAttributionConfiguration".
class ProviderConfiguration : public DataAsset {
public:
    /// Null when the build has no such asset.
    static Ref<ProviderConfiguration> ActiveConfiguration();

    bool Debug = false; ///< Switches on the service's own log.
};

} // namespace VORN::UserAttribution
