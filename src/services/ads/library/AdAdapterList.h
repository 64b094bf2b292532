#pragma once

#include "engine/scene/Object.h"
#include "services/ads/library/AdAdapter.h"

namespace VORN::Ads {

class AdAdapterList : public DataAsset {
public:
    static Ref<AdAdapterList> Instance();

    /// The empty adapter for an unknown id.
    AdAdapter AdapterWithId(std::string_view id) const;
    /// The list's length for an unknown adapter.
    int IndexOf(const AdAdapter& adapter) const;
    /// Throws outside the list.
    const AdAdapter& At(int index) const;

    std::vector<AdAdapter> Adapters{AdAdapter()};
};

} // namespace VORN::Ads
