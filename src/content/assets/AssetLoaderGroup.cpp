/*
 * Loads a set of shared requests as one client and swaps in a fallback where one fails. `Load`
 * asks for each listed request, and the outcomes return through the two client callbacks. A failed
 * or wrongly typed asset first tries its fallback; any other outcome goes to `Report`. That raises
 * the single event and, once nothing is awaited, the event for the whole set.
 */
#include "content/assets/AssetLoaderGroup.h"

#include "content/assets/AssetManager.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Text.h"

namespace VORN::Tarnox {

AbstractAssetLoaderGroup::~AbstractAssetLoaderGroup() {
    // `ReleaseAll` raises this event, so it is emptied first and no handler hears from a group
    // that is being destroyed.
    OnRequestsStopped.Clear();
    ReleaseAll();
}

void AbstractAssetLoaderGroup::Register(std::string_view id, AssetType type) {
    if (const Ref<AssetRequest> request = AssetManager::Instance().GetRequest(id, type)) {
        _requests.push_back(request);
        // The shared request keeps only the type it was first made with, so what this group
        // expects is noted beside it.
        _kinds.emplace_back(request, type);
    }
}

void AbstractAssetLoaderGroup::RegisterFallback(std::string_view id, std::string_view fallbackId, AssetType type) {
    if (const Ref<AssetRequest> request = AssetManager::Instance().GetRequest(fallbackId, type)) {
        _assetFallbacks[ToLower(id)] = request;
        _kinds.emplace_back(request, type);
    }
}

bool AbstractAssetLoaderGroup::IsOfAnotherKind(const AssetRequest& request) const {
    return request.Asset() && std::ranges::any_of(_kinds, [&](const auto& kind) {
               return kind.first.Get() == &request && !kind.second.Holds(request.Asset());
           });
}

void AbstractAssetLoaderGroup::OnAssetLoadSuccess(AssetRequest& request) {
    if (!IsOfAnotherKind(request))
        return Report(request, OnRequestSingleSuccess);
    EngineLog::Warning(Format("The asset '{0}' is held as another kind than the one asked for, and its load fails",
                              request.AssetId()));
    OnAssetLoadError(request);
}

void AbstractAssetLoaderGroup::Load() {
    _notified = false;
    // Listings that an earlier load swapped for fallbacks stay swapped; only the guard against
    // cycles starts afresh.
    _replaced.clear();
    OnRequestsStarted.Raise();
    for (size_t index = _requests.size(); index-- > 0;)
        Await(*_requests[index]);
}

void AbstractAssetLoaderGroup::Release(std::string_view id, AssetType type) {
    const Ref<AssetRequest> request = AssetManager::Instance().GetRequest(id, type);
    if (!request)
        return;
    request->RemoveClient(this);
    // An entry left here would keep `Report` from raising the outcome of the set.
    std::erase(_awaited, request);
    if (const auto listing = std::ranges::find(_requests, request); listing != _requests.end())
        _requests.erase(listing);
    if (const auto kind = std::ranges::find(_kinds, request, &decltype(_kinds)::value_type::first);
        kind != _kinds.end())
        _kinds.erase(kind);
}

void AbstractAssetLoaderGroup::ReleaseAll() {
    for (; !_requests.empty(); _requests.pop_back())
        _requests.back()->RemoveClient(this);
    _assetFallbacks.clear();
    _kinds.clear();
    _awaited.clear();
    _notified = false;
    OnRequestsStopped.Raise();
}

bool AbstractAssetLoaderGroup::IsComplete() const {
    return std::ranges::all_of(_requests, [](const auto& request) { return request->IsResolved(); });
}

bool AbstractAssetLoaderGroup::IsFullyLoaded() const {
    return std::ranges::all_of(_requests, [this](const auto& request) {
        return request->Status() == RequestStatus::Completed && !IsOfAnotherKind(*request);
    });
}

std::string AbstractAssetLoaderGroup::GetFirstFailed() const {
    const auto failed = std::find_if(_requests.rbegin(), _requests.rend(), [this](const auto& request) {
        return request->Status() == RequestStatus::Failed || IsOfAnotherKind(*request);
    });
    // Empty can stand for none because the manager makes no request for an empty id.
    return failed != _requests.rend() ? (*failed)->AssetId() : "";
}

Ref<AssetRequest> AbstractAssetLoaderGroup::RequestOrFallback(std::string_view id, AssetType type) const {
    const Ref<AssetRequest> request = AssetManager::Instance().GetRequest(id, type);
    // An asset of another kind gives way to the fallback, so the cast in `GetAsset` does not throw
    // for it.
    return !request || (request->Asset() && type.Holds(request->Asset())) ? request : FallbackOf(*request);
}

Ref<AssetRequest> AbstractAssetLoaderGroup::FallbackOf(const AssetRequest& request) const {
    const auto found = _assetFallbacks.find(ToLower(request.AssetId()));
    return found != _assetFallbacks.end() ? found->second : nullptr;
}

void AbstractAssetLoaderGroup::Await(AssetRequest& request) {
    _awaited.emplace_back(&request);
    request.Load(this);
}

void AbstractAssetLoaderGroup::OnAssetLoadError(AssetRequest& request) {
    const Ref<AssetRequest> failed = &request;
    const Ref<AssetRequest> fallback = FallbackOf(request);
    _replaced.push_back(failed);
    // If a falls back to b and b to a, the failure of b finds a in `_replaced` and is reported
    // instead of looping.
    if (!fallback || std::ranges::count(_replaced, fallback) > 0)
        return Report(request, OnRequestSingleError);

    request.RemoveClient(this);
    std::erase(_awaited, failed);
    // With b as the fallback of a, the list a, c becomes b, c, b. The failed request is gone from
    // it and no longer counts against the set.
    std::ranges::replace(_requests, failed, fallback);
    _requests.push_back(fallback);
    Await(*fallback);
}

void AbstractAssetLoaderGroup::Report(AssetRequest& request, const Event<Ref<AssetRequest>>& outcome) {
    const Ref<AbstractAssetLoaderGroup> self = this;
    std::erase(_awaited, &request);
    outcome.Raise(&request);
    // A handler may have destroyed the group, so `self` is tested before any member. A resolved
    // request may not have told its clients yet, so the awaited list is checked as well as the
    // statuses.
    if (!self || _notified || !_awaited.empty() || !IsComplete())
        return;
    _notified = true;
    (HasAnyFailed() ? OnRequestsError : OnRequestsSuccess).Raise();
}

} // namespace VORN::Tarnox
