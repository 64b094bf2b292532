/*
 * Loads views through an asset loader group and answers one caller at a time: a new LoadView
 * replaces the earlier callback and id, and answers for other ids are dropped.
 */
#include "ui/navigation/AddressableMultiViewConfigProvider.h"

#include "core/Text.h"

namespace VORN::Tarnox {

AddressableMultiViewConfigProvider::AddressableMultiViewConfigProvider() {
    _loader.OnRequestSingleSuccess.Add(this, [this](Ref<AssetRequest> request) { OnAnswer(*request, true); });
    _loader.OnRequestSingleError.Add(this, [this](Ref<AssetRequest> request) { OnAnswer(*request, false); });
}

void AddressableMultiViewConfigProvider::LoadView(const std::string& id, OnDone onDone) {
    _onDone = std::move(onDone);
    _latestId = id;
    Status = RequestStatus::Loading;
    // A view that is opened again while it is still in the history stays listed once, so one unload frees it.
    const auto isThatView = [&](const Ref<AssetRequest>& request) { return EqualsIgnoreCase(request->AssetId(), id); };
    if (std::ranges::none_of(_loader.Requests(), isThatView))
        _loader.Register<ViewConfig>(id);
    _loader.Load();
}

void AddressableMultiViewConfigProvider::OnAnswer(const AssetRequest& request, bool success) {
    if (!IsLoading() || !EqualsIgnoreCase(request.AssetId(), _latestId))
        return;
    // A request that succeeds but yields no ViewConfig counts as failed, and is released like one.
    const Ref<ViewConfig> view = success ? _loader.GetAsset<ViewConfig>(_latestId) : nullptr;
    if (!view)
        UnloadView(_latestId);
    Status = view ? RequestStatus::Completed : RequestStatus::Failed;
    // The callback is taken out before it runs, so a LoadView started inside it can store its own.
    std::exchange(_onDone, nullptr)(view);
}

} // namespace VORN::Tarnox
