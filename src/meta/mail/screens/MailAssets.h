#pragma once

#include "content/assets/AssetManager.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "engine/assets/Assets.h"

#include <string_view>

namespace VORN::Tarnox {

/// Whether `id` names a sound or a model that the game ships, of which no picture can be made.
inline bool IsSoundOrModel(std::string_view id) {
    const std::string kind = Assets::KindOf(id);
    return kind == ".ogg" || kind == ".glb";
}

/// Whether the asset that a mail names by `id` (and downloads from `url`, when it gives one) can be loaded as a `T`.
/// The assets keep one load of an id, of the kind that it was first asked as, and a loader of another kind would throw
/// on it; so a mail's id that is held as another kind, such as a sprite's named as a picture, is left out with a
/// warning, and so is one of a sound or a model, before any request is made for it. The request it looks at is the one
/// that the loader asks for next.
template <class T>
bool CanShowMailAsset(std::string_view id, std::string_view url = {}) {
    if (IsSoundOrModel(id)) {
        EngineLog::Warning(Format("A mail names the asset '{0}', which is a sound or a model, and it is left out", id));
        return false;
    }
    AssetManager& assets = AssetManager::Instance();
    const Ref<AssetRequest> request = url.empty() ? assets.GetRequest<T>(id) : assets.GetExternalRequest<T>(id, url);
    if (!request || request->GetAssetType().template Is<T>())
        return true;
    EngineLog::Warning(Format("A mail names the asset '{0}', which is held as another kind, and it is left out", id));
    return false;
}

} // namespace VORN::Tarnox
