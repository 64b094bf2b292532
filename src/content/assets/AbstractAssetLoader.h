#pragma once

#include "content/assets/AssetRequest.h"
#include "content/assets/AssetType.h"
#include "content/assets/IAssetClient.h"
#include "core/Event.h"
#include "core/Reflect.h"

#include <map>

namespace VORN::Tarnox {

/// All of `AbstractAssetLoader` that does not depend on the asset's type.
class AssetLoaderBase : public IAssetClient {
public:
    AssetLoaderBase(const AssetLoaderBase&) = delete;
    AssetLoaderBase& operator=(const AssetLoaderBase&) = delete;

    /// While it is not ready, a request is only remembered; `TryStartRequest` starts it later.
    void SetAsReady(bool value) { _isReady = value; }
    /// Both release the earlier asset. The id that is already requested changes nothing.
    void Request(std::string assetId) { RequestExternal(std::move(assetId), {}); }
    void RequestExternal(std::string id, std::string url);
    void TryStartRequest();
    /// Raises `OnRequestStopped`, even when there was no request.
    void ClearRequest();

    /// When `source` (in lower case) fails, `target` is loaded in its place.
    void RegisterAssetFallback(std::string source, std::string target);
    void ClearFallbacks() { _assetFallbacks.clear(); }
    /// Whether the current request has another id than the one asked for, be it only in case.
    bool IsFallback() const { return _request && _request->AssetId() != _assetId; }

    bool HasRequest() const { return !_assetId.empty() || !_url.empty(); }
    bool IsLoading() const;
    bool IsLoading(std::string_view id) const { return IsLoading() && _request->AssetId() == id; }
    float GetProgress() const { return _request ? _request->GetProgress() : 0; }
    /// After `OnRequestError`: what the failed load threw, or null when it simply found nothing.
    std::exception_ptr RequestError() const { return _request ? _request->Error() : nullptr; }

    Event<> OnRequestStarted;
    Event<> OnRequestStopped;
    Event<> OnRequestError;

protected:
    AssetLoaderBase(AssetType type, Trackable* owner, bool ready);
    ~AssetLoaderBase() { Hold(nullptr); }

    /// The assets keep one load of an id, of the kind that it was first asked as. When that is another kind than this
    /// loader's, the load fails here, with a warning.
    void OnAssetOfAnotherKind(AssetRequest& request);

private:
    void OnAssetLoadError(AssetRequest& request) override;
    /// Lets go of the current request, and loads this one.
    void Hold(Ref<AssetRequest> request);

    AssetType _type;
    std::string _assetId;
    std::string _url;
    bool _isReady;
    Ref<AssetRequest> _request;
    std::map<std::string, std::string> _assetFallbacks;
    std::vector<Ref<AssetRequest>> _failed; ///< Since the request started; ends a cycle of fallbacks.
};

/// A hold on one asset at a time, which lasts until another is requested or the loader goes. `T` is an asset type, or
/// for a template `SceneObject` or a component of its root. The outcome comes in a later frame.
///
///     AbstractAssetLoader<Sprite> _icon{this, true};
///     _icon.OnRequestSuccess.Add(this, &Badge::Show);
///     _icon.Request("icon_key");
template <class T>
class AbstractAssetLoader final : public AssetLoaderBase {
public:
    explicit AbstractAssetLoader(Trackable* owner = nullptr, bool ready = false)
        : AssetLoaderBase(AssetType::Of<T>(), owner, ready) {}

    Event<Ref<T>> OnRequestSuccess;

private:
    void OnAssetLoadSuccess(AssetRequest& request) override {
        if (request.Asset() && !request.Asset().template As<T>())
            return OnAssetOfAnotherKind(request);
        OnRequestSuccess.Raise(request.GetAsset<T>());
    }
};

} // namespace VORN::Tarnox
