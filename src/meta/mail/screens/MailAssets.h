#pragma once

#include "content/assets/AssetManager.h"
#include "core/EngineLog.h"
#include "core/Format.h"

#include <string_view>

namespace VORN::Tarnox {

/// Whether the asset that a mail names by `id` (and downloads from `url`, when it gives one) can be loaded as a `T`.
/// The assets keep one load of an id, of the kind that it was first asked as, and a loader of another kind would throw
/// on it; so a mail's id that is held as another kind, such as a sprite's named as a picture, is left out with a
/// warning. The request it looks at is the one that the loader asks for next.
template <class T>
bool CanShowMailAsset(std::string_view id, std::string_view url = {}) {
    AssetManager& assets = AssetManager::Instance();
    const Ref<AssetRequest> request = url.empty() ? assets.GetRequest<T>(id) : assets.GetExternalRequest<T>(id, url);
    if (!request || request->GetAssetType().template Is<T>())
        return true;
    EngineLog::Warning(Format("A mail names the asset '{0}', which is held as another kind, and it is left out", id));
    return false;
}

} // namespace VORN::Tarnox
