#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "foundation/logging/Log.h"
#include "platform/MediationSdk.h"

namespace VORN::Ads {

/// An ad's own picture or video, and where it leads.
template <class T>
struct VornAdData {
    bool IsValid() const { return Asset || !AssetPath.empty(); }
    void Dispose() { *this = {}; }

    Ref<T> Asset;
    std::string AssetPath;
    std::string StoreURL;
};

} // namespace VORN::Ads
