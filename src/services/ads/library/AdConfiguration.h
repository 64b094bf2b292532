#pragma once

#include "engine/scene/Object.h"
#include "services/ads/library/ClientCappingConditionalList.h"

namespace VORN::Ads {

/// "settings/vorn.ads.json".
struct AdSettings {
    static bool IsSimulated();

    bool UseSimulatedProvider = false; ///< In place of the mediation, with the asset "EditorAdConfiguration".
};

/// What every provider reads; each has its own kind.
class AdConfiguration : public DataAsset {
public:
    /// Null when the asset is missing.
    static Ref<AdConfiguration> ActiveConfiguration();

    Ref<Ads::ClientCappingConditionalList> ClientCappingConditionalList; ///< May be unset.
    int MaxAdRequestRetries = 10;
};

} // namespace VORN::Ads
