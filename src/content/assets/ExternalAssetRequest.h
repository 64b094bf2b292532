#pragma once

#include "content/assets/AssetRequest.h"
#include "content/assets/AssetType.h"

namespace VORN::Platform {
class HttpClient;
}

namespace VORN::Tarnox {

/// Downloads a picture or a text, and keeps its bytes in a file until the next start of the game.
class ExternalAssetRequest final : public AssetRequest {
public:
    /// Takes the manager's HTTP client as it is now: one made before the manager is initialised never downloads.
    ExternalAssetRequest(AssetManager& manager, std::string assetId, std::string url, AssetType type);

    float GetProgress() const override { return 1; }

private:
    Task<> WaitForCompletion() override;
    Task<Ref<Object>> GetResult() override;
    void OnUnload() override;
    const std::string& GetIdentifier() const override { return _url; }

    /// Empty unless the last address answers with success.
    Task<std::string> Download();

    std::string _url;
    Shared<Platform::HttpClient> _httpClient;
    CancellationSource _cancellation;
    std::string _content; ///< Between the two steps of a load.
    bool _isStored = false;
    Shared<Object> _downloaded;
};

} // namespace VORN::Tarnox
