/*
 * Loads the list of mediation adapters as an asset and looks entries up by id, value or index.
 */
#include "services/ads/library/AdAdapterList.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "foundation/settings/Settings.h"
#include "services/ads/library/AdSystemConstants.h"

#include <algorithm>

namespace VORN::Ads {

Ref<AdAdapterList> AdAdapterList::Instance() {
    return Assets::Load<AdAdapterList>(AdSystemConstants::AdAdapterListName);
}

AdAdapter AdAdapterList::AdapterWithId(std::string_view id) const {
    const auto adapter = std::ranges::find(Adapters, id, &AdAdapter::Id);
    // Returned by copy, so the caller's adapter is unaffected by changes to the list.
    return adapter == Adapters.end() ? AdAdapter() : *adapter;
}

int AdAdapterList::IndexOf(const AdAdapter& adapter) const {
    // The search gives end() on a miss, so with three adapters an unknown one yields 3, which At
    // rejects.
    return static_cast<int>(std::ranges::find(Adapters, adapter) - Adapters.begin());
}

const AdAdapter& AdAdapterList::At(int index) const {
    if (index < 0 || index >= std::ssize(Adapters))
        throw ArgumentException(Format("Invalid cast from index {0} to AdAdapter", index));
    return Adapters[index];
}

VORN_REFLECT(AdAdapterList, DataAsset) {
    FIELD(Adapters);
}

} // namespace VORN::Ads
