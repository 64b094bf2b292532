#pragma once

#include "content/assets/AssetLoaderGroup.h"
#include "ui/navigation/ViewConfig.h"
#include "ui/navigation/ViewConfigProvider.h"

namespace VORN::Tarnox {

/// Loads views through the asset manager, and holds each until it is unloaded.
class AddressableMultiViewConfigProvider final : public ViewConfigProvider {
public:
    AddressableMultiViewConfigProvider();

    void LoadView(const std::string& id, OnDone onDone) override;
    void UnloadView(const std::string& id) override { _loader.Release<ViewConfig>(id); }
    void CancelLoading() { UnloadView(_latestId); }

private:
    void OnAnswer(const AssetRequest& request, bool success);

    AbstractAssetLoaderGroup _loader{this};
    OnDone _onDone;
    std::string _latestId;
};

} // namespace VORN::Tarnox
