#pragma once

#include "content/assets/AssetRequest.h"
#include "core/Event.h"
#include "core/Reflect.h"
#include "engine/scene/Component.h"

#include <map>

namespace VORN::Tarnox {

/// Marks a text field that holds the id of an asset of that type. For tools only.
struct AssetIdAttribute : Attribute {
    explicit AssetIdAttribute(const Type& assetType) : AssetType(&assetType) {}

    const Type* AssetType;
};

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

    Event<> OnRequestStarted;
    Event<> OnRequestStopped;
    Event<> OnRequestError;

protected:
    AssetLoaderBase(AssetType type, Trackable* owner, bool ready);
    ~AssetLoaderBase() { Hold(nullptr); }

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
    void OnAssetLoadSuccess(AssetRequest& request) override { OnRequestSuccess.Raise(request.GetAsset<T>()); }
};

/// Base of components that show one loaded asset. The asset stays loaded while the component is disabled, and the
/// hooks are called only while it is enabled; on enabling it hears its outcome again.
template <class T>
class AbstractAssetLoaderBehavior : public Component {
public:
    void Request(std::string assetId) { _loader.Request(std::move(assetId)); }
    void RequestExternal(std::string id, std::string url) { _loader.RequestExternal(std::move(id), std::move(url)); }
    void RegisterAssetFallback(std::string source, std::string target) {
        _loader.RegisterAssetFallback(std::move(source), std::move(target));
    }
    bool HasRequest() const { return _loader.HasRequest(); }
    bool IsFallback() const { return _loader.IsFallback(); }
    void Clean() { _loader.ClearRequest(); }
    void CleanFallbacks() { _loader.ClearFallbacks(); }

    static void Describe(TypeBuilder<AbstractAssetLoaderBehavior>& type) {
        type.template Base<Component>();
        METHODS(Request, Clean);
    }

protected:
    virtual void OnRequestStarted() {}
    virtual void OnRequestStopped() {}
    virtual void OnRequestSuccess(Ref<T> asset) = 0;
    virtual void OnRequestError() {}
    virtual void OnAwake() {}
    virtual void OnInnerEnabled() {}
    virtual void OnInnerDisabled() {}

    void OnDestroy() override { _loader.ClearRequest(); }

private:
    void OnCreate() final { OnAwake(); }

    void OnEnable() final {
        _loader.SetAsReady(true);
        _loader.OnRequestError.Add(this, &AbstractAssetLoaderBehavior::OnRequestError);
        _loader.OnRequestSuccess.Add(this, &AbstractAssetLoaderBehavior::OnRequestSuccess);
        _loader.OnRequestStopped.Add(this, &AbstractAssetLoaderBehavior::OnRequestStopped);
        _loader.OnRequestStarted.Add(this, &AbstractAssetLoaderBehavior::OnRequestStarted);
        _loader.TryStartRequest();
        OnInnerEnabled();
    }

    void OnDisable() final {
        _loader.SetAsReady(false);
        _loader.OnRequestError.Clear();
        _loader.OnRequestSuccess.Clear();
        _loader.OnRequestStopped.Clear();
        _loader.OnRequestStarted.Clear();
        OnInnerDisabled();
    }

    AbstractAssetLoader<T> _loader{this, true};
};

} // namespace VORN::Tarnox
