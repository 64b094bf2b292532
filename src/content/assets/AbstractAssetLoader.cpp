/*
 * Keeps a loader's hold on one asset request at a time, and moves it to a fallback when a load
 * fails. The id and address are stored first; TryStartRequest then gets the request from the asset
 * manager once the loader is ready. Changes of the current request go through Hold, which pairs
 * each Load with a RemoveClient.
 */
#include "content/assets/AbstractAssetLoader.h"

#include "content/assets/AssetManager.h"
#include "core/EngineLog.h"
#include "core/Format.h"

namespace VORN::Tarnox {

AssetLoaderBase::AssetLoaderBase(AssetType type, Trackable* owner, bool ready) : _type(type), _isReady(ready) {
    Owner = owner;
}

void AssetLoaderBase::RequestExternal(std::string id, std::string url) {
    if (id == _assetId)
        return;
    // Must come before the new values are stored, as it empties both; listeners hear the stop
    // before the next start.
    ClearRequest();
    _assetId = std::move(id);
    _url = std::move(url);
    TryStartRequest();
}

void AssetLoaderBase::TryStartRequest() {
    if (!_isReady || !HasRequest())
        return;
    OnRequestStarted.Raise();
    // A new start may try all fallbacks again.
    _failed.clear();
    AssetManager& manager = AssetManager::Instance();
    Hold(_url.empty() ? manager.GetRequest(_assetId, _type) : manager.GetExternalRequest(_assetId, _url, _type));
}

void AssetLoaderBase::ClearRequest() {
    Hold(nullptr);
    _assetId.clear();
    _url.clear();
    OnRequestStopped.Raise();
}

void AssetLoaderBase::RegisterAssetFallback(std::string source, std::string target) {
    _assetFallbacks.insert_or_assign(std::move(source), std::move(target));
}

bool AssetLoaderBase::IsLoading() const {
    return _request && _request->Status() != RequestStatus::Idle && !_request->IsResolved();
}

void AssetLoaderBase::OnAssetOfAnotherKind(AssetRequest& request) {
    EngineLog::Warning(Format("The asset '{0}' is held as another kind than the one asked for, and its load fails",
                              request.AssetId()));
    OnAssetLoadError(request);
}

void AssetLoaderBase::OnAssetLoadError(AssetRequest& request) {
    _failed.emplace_back(&request);
    const auto target = _assetFallbacks.find(request.AssetId());
    const Ref<AssetRequest> fallback =
        target != _assetFallbacks.end() ? AssetManager::Instance().GetRequest(target->second, _type) : nullptr;
    // With fallbacks from a to b and from b to a: a fails, b is loaded and fails, and a is found
    // among the failed, so the error is raised instead of a third load.
    if (!fallback || std::ranges::count(_failed, fallback) > 0)
        return OnRequestError.Raise();
    Hold(fallback);
}

void AssetLoaderBase::Hold(Ref<AssetRequest> request) {
    if (_request)
        _request->RemoveClient(this);
    _request = request;
    if (_request)
        _request->Load(this);
}

} // namespace VORN::Tarnox
