#pragma once

#include "content/assets/AssetRequest.h"
#include "content/assets/AssetType.h"

namespace VORN::Tarnox {

/// Loads an asset that the catalogs list. An id that they do not hold fails quietly.
class AssetCatalogsRequest final : public AssetRequest {
public:
    AssetCatalogsRequest(AssetManager& manager, std::string assetId, AssetType type)
        : AssetRequest(manager, std::move(assetId), type) {}

    float GetProgress() const override { return _loadAssetTask.IsValid() && _loadAssetTask.IsCompleted() ? 1 : 0; }

private:
    Task<> WaitForCompletion() override;
    Task<Ref<Object>> GetResult() override { return _loadAssetTask; }
    void OnUnload() override;

    Task<Ref<Object>> _loadAssetTask; ///< Valid while the request holds the asset in the asset system.
};

} // namespace VORN::Tarnox
