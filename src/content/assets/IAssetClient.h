#pragma once

#include "core/Ref.h"
#include "core/Task.h"

namespace VORN::Tarnox {

class AssetRequest;

/// Whoever waits for a request. It hears the outcome from `AssetManager::Update`, never from inside `Load`.
class IAssetClient : public Trackable {
public:
    virtual void OnAssetLoadSuccess(AssetRequest& request) = 0;
    virtual void OnAssetLoadError(AssetRequest& request) = 0;

    std::string Identifier; ///< Free for the owner's use.
    Ref<Trackable> Owner;   ///< Whom the client works for.

protected:
    ~IAssetClient() = default;
};

} // namespace VORN::Tarnox
