#pragma once

#include "content/assets/AssetRequest.h"
#include "content/assets/AssetType.h"

namespace VORN::Tarnox {

/// Loads an asset that the catalogs list. An id that they do not hold fails quietly.
class AssetCatalogsRequest final : public AssetRequest {
public:
    AssetCatalogsRequest(AssetManager& manager, std::string assetId, AssetType type)
        : AssetRequest(manager, std::move(assetId), type) {}

    /// 0 before the load starts, 1 once it is done, and meanwhile the share of its bundle that has downloaded.
    float GetProgress() const override;

private:
    Task<> WaitForCompletion() override;
    Task<Ref<Object>> GetResult() override { return _loadAssetTask; }
    void OnUnload() override;

    Task<Ref<Object>> _loadAssetTask; ///< Valid while the request holds the asset in the asset system.
};

} // namespace VORN::Tarnox
