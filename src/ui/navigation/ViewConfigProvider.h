#pragma once

#include "content/assets/AssetLoaderGroup.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

/// Turns a view's id into its asset, one request at a time.
class ViewConfigProvider : public Trackable {
public:
    /// Gets null when the view cannot be loaded.
    using OnDone = Delegate<Ref<ViewConfig>>;

    virtual ~ViewConfigProvider() = default;

    /// A later call drops the answer to an earlier one.
    virtual void LoadView(const std::string& id, OnDone onDone) = 0;
    virtual void UnloadView(const std::string& id) = 0;
    bool IsLoading() const { return Status == RequestStatus::Loading; }

    RequestStatus Status = RequestStatus::Idle;
};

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

/// Answers inside the call for a view of the `ViewConfigLibrary`, and loads any other.
class LibraryViewConfigProvider final : public ViewConfigProvider {
public:
    void LoadView(const std::string& id, OnDone onDone) override;
    void UnloadView(const std::string& id) override { _fallback.UnloadView(id); }

private:
    AddressableMultiViewConfigProvider _fallback;
};

} // namespace VORN::Tarnox
