/*
 * Ties an asset loader to a component's life cycle. Enabling subscribes the virtual hooks to the
 * loader's events and starts the remembered request; disabling unsubscribes them but leaves the
 * request held. A subclass must supply OnRequestSuccess, and uses OnAwake, OnInnerEnabled and
 * OnInnerDisabled in place of the engine hooks that are final here.
 */
#pragma once

#include "content/assets/AbstractAssetLoader.h"
#include "core/Reflect.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Base of components that show one loaded asset. The asset stays loaded while the component is disabled, and the
/// hooks are called only while it is enabled; on enabling it hears its outcome again.
template <class T>
class AbstractAssetLoaderBehavior : public Component {
public:
    // While the component is disabled, a new id releases the old asset at once but loads only on
    // the next enabling.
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

    // Releases the asset on destruction, without waiting for the loader's own destructor.
    void OnDestroy() override { _loader.ClearRequest(); }

private:
    void OnCreate() final { OnAwake(); }

    void OnEnable() final {
        _loader.SetAsReady(true);
        _loader.OnRequestError.Add(this, &AbstractAssetLoaderBehavior::OnRequestError);
        _loader.OnRequestSuccess.Add(this, &AbstractAssetLoaderBehavior::OnRequestSuccess);
        _loader.OnRequestStopped.Add(this, &AbstractAssetLoaderBehavior::OnRequestStopped);
        _loader.OnRequestStarted.Add(this, &AbstractAssetLoaderBehavior::OnRequestStarted);
        // Comes after the subscriptions, so that OnRequestStarted is heard for this start too.
        _loader.TryStartRequest();
        OnInnerEnabled();
    }

    void OnDisable() final {
        _loader.SetAsReady(false);
        // Clearing the events here lets the next enabling add the handlers again without doubling
        // them.
        _loader.OnRequestError.Clear();
        _loader.OnRequestSuccess.Clear();
        _loader.OnRequestStopped.Clear();
        _loader.OnRequestStarted.Clear();
        OnInnerDisabled();
    }

    // Ready from the start, so a request made before the first enabling begins to load with no
    // hook called; OnEnable then starts it again.
    AbstractAssetLoader<T> _loader{this, true};
};

} // namespace VORN::Tarnox
