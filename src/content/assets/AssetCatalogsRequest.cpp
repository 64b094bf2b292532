/*
 * Gets an asset through the bundles, keeping the task both as the result and as the sign that a
 * Release is still owed.
 */
#include "content/assets/AssetCatalogsRequest.h"

#include "content/assets/AssetBundles.h"
#include "content/assets/AssetManager.h"

namespace VORN::Tarnox {

Task<> AssetCatalogsRequest::WaitForCompletion() {
    OnUnload(); // A load that starts again still holds its first attempt.
    _loadAssetTask = AssetManager::Instance().Bundles().Acquire(AssetId(), GetAssetType().LoadFromCatalog);
    co_await _loadAssetTask;
}

float AssetCatalogsRequest::GetProgress() const {
    if (!_loadAssetTask.IsValid())
        return 0;
    return _loadAssetTask.IsCompleted() ? 1 : AssetManager::Instance().Bundles().DownloadProgress(AssetId());
}

void AssetCatalogsRequest::OnUnload() {
    // The exchange empties the task, so a second unload releases nothing and each Acquire gets one
    // Release.
    if (std::exchange(_loadAssetTask, {}).IsValid())
        AssetManager::Instance().Bundles().Release(AssetId());
}

} // namespace VORN::Tarnox
