#pragma once

#include "content/assets/AssetRequest.h"
#include "content/assets/AssetType.h"
#include "content/assets/IAssetClient.h"
#include "core/Event.h"

#include <map>

namespace VORN::Tarnox {

/// A hold on a set of assets, which reports each of them and then, once for each `Load`, the whole set. An empty group
/// never reports. The assets stay loaded until they are released or the group goes.
class AbstractAssetLoaderGroup final : public IAssetClient {
public:
    explicit AbstractAssetLoaderGroup(Trackable* owner = nullptr) { Owner = owner; }
    ~AbstractAssetLoaderGroup();
    AbstractAssetLoaderGroup(const AbstractAssetLoaderGroup&) = delete;
    AbstractAssetLoaderGroup& operator=(const AbstractAssetLoaderGroup&) = delete;

    /// Lists the asset, again if it is listed already. Nothing loads before `Load`.
    template <class T>
    void Register(std::string_view id) {
        Register(id, AssetType::Of<T>());
    }
    /// When `id` fails, `fallbackId` takes its place and is also listed at the end. The last registration counts.
    template <class T>
    void RegisterFallback(std::string_view id, std::string_view fallbackId) {
        RegisterFallback(id, fallbackId, AssetType::Of<T>());
    }
    void Load();
    /// Lets go of the asset and removes one listing of it.
    template <class T>
    void Release(std::string_view id) {
        Release(id, AssetType::Of<T>());
    }
    /// Also forgets the fallbacks, and raises `OnRequestsStopped`.
    void ReleaseAll();
    void ClearFallbacks() { _assetFallbacks.clear(); }

    /// The asset, else its fallback, else null.
    template <class T>
    Ref<T> GetAsset(std::string_view id) const {
        const Ref<AssetRequest> request = RequestOrFallback(id, AssetType::Of<T>());
        return request ? request->GetAsset<T>() : nullptr;
    }
    /// One for each listing; null where nothing is loaded or the asset is no `T`.
    template <class T>
    std::vector<Ref<T>> GetRawAssets() const {
        std::vector<Ref<T>> assets;
        for (const Ref<AssetRequest>& request : _requests)
            assets.push_back(request->Asset().As<T>());
        return assets;
    }
    const std::vector<Ref<AssetRequest>>& Requests() const { return _requests; }

    /// Every asset has loaded or failed.
    bool IsComplete() const;
    bool IsFullyLoaded() const;
    bool HasAnyFailed() const { return !GetFirstFailed().empty(); }
    /// The id of the last listed asset that failed; empty for none.
    std::string GetFirstFailed() const;

    Event<> OnRequestsStarted;
    Event<> OnRequestsStopped;
    Event<> OnRequestsSuccess;
    Event<> OnRequestsError;
    Event<Ref<AssetRequest>> OnRequestSingleSuccess;
    Event<Ref<AssetRequest>> OnRequestSingleError;

private:
    void OnAssetLoadSuccess(AssetRequest& request) override;
    void OnAssetLoadError(AssetRequest& request) override;

    /// The assets keep one load of an id, of the kind that it was first asked as; a listing of another kind than that
    /// fails.
    bool IsOfAnotherKind(const AssetRequest& request) const;
    void Register(std::string_view id, AssetType type);
    void RegisterFallback(std::string_view id, std::string_view fallbackId, AssetType type);
    void Release(std::string_view id, AssetType type);
    Ref<AssetRequest> RequestOrFallback(std::string_view id, AssetType type) const;
    Ref<AssetRequest> FallbackOf(const AssetRequest& request) const;
    void Await(AssetRequest& request);
    void Report(AssetRequest& request, const Event<Ref<AssetRequest>>& outcome);

    std::vector<Ref<AssetRequest>> _requests;
    std::vector<std::pair<Ref<AssetRequest>, AssetType>> _kinds; ///< What each listing and fallback was asked as.
    std::map<std::string, Ref<AssetRequest>> _assetFallbacks;
    std::vector<Ref<AssetRequest>> _awaited;  ///< Not heard from yet, though they may have resolved.
    std::vector<Ref<AssetRequest>> _replaced; ///< In this load; ends a cycle of fallbacks.
    bool _notified = false;
};

} // namespace VORN::Tarnox
