/*
 * Runs one load for all clients of an asset and tells them the outcome later, from the manager's
 * queue. `Load` registers a client and starts `Run` if needed; `Run` waits for a slot, does the
 * work and queues the completion. The queue then leads to `NotifyCallers`, or to `TryToUnload`
 * once no client is left. Callbacks may add or remove clients, so the lists are copied or emptied
 * before they are walked.
 */
#include "content/assets/AssetRequest.h"

#include "content/assets/AssetCompletionQueue.h"
#include "content/assets/AssetManager.h"
#include "content/assets/AssetType.h"
#include "content/assets/IAssetClient.h"
#include "core/EngineLog.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "platform/HttpClient.h"

namespace VORN::Tarnox {

namespace {

bool Has(const std::vector<Ref<IAssetClient>>& clients, const IAssetClient* client) {
    return std::ranges::find(clients, client, &Ref<IAssetClient>::Get) != clients.end();
}
} // namespace

AssetRequest::AssetRequest(AssetManager& manager, std::string assetId, AssetType type)
    : _manager(manager), _assetId(std::move(assetId)), _type(type) {}

void AssetRequest::Load(IAssetClient* client) {
    AddClient(client);
    // The reference reads null once the object is destroyed elsewhere, so a completed request may
    // need to load again.
    const bool destroyed = _status == RequestStatus::Completed && !_asset;
    // A real failure is not retried here: a late client is told of the same failure, and only an
    // unload back to `Idle` allows a new try. While a load runs or its completion is pending,
    // registering is enough.
    if (_status == RequestStatus::Idle || _skipped || destroyed)
        Run();
    else if (IsResolved() && !_completionPending)
        NotifyLater(client);
}

void AssetRequest::AddClient(IAssetClient* client) {
    std::erase(_delayedCompletionNotifications, client);
    if (!Has(_registeredClients, client))
        _registeredClients.emplace_back(client);
}

void AssetRequest::RemoveClient(IAssetClient* client) {
    std::erase(_delayedCompletionNotifications, client);
    // A load still under way cannot be unloaded; `NotifyCallers` sees to that when it ends without
    // clients.
    if (std::erase(_registeredClients, client) > 0 && !HasClients() && CanBeUnloaded())
        _manager._queue.RegisterUnload(*this);
}

bool AssetRequest::HasClients() const {
    // A client that was destroyed without leaving reads as null and does not count.
    return std::ranges::any_of(_registeredClients, &Ref<IAssetClient>::Get);
}

Task<> AssetRequest::Run() {
    AsyncSemaphore& slots = _manager.GetSemaphore(_type);
    _skipped = false;
    _error = nullptr;
    _status = RequestStatus::WaitingForLoadingSlot;
    co_await slots.Wait();
    _status = RequestStatus::Loading;

    const Stopwatch stopwatch;
    try {
        // Clients may leave during the wait for a slot or during the work, so both steps check. A
        // skipped load ends as `Failed`, and `_skipped` lets the next `Load` start over.
        if (HasClients())
            co_await WaitForCompletion();
        _skipped = !HasClients();
        if (!_skipped)
            _asset = co_await GetResult();
    } catch (...) {
        _error = std::current_exception();
        ReportFailure(_error);
    }
    _elapsed = static_cast<int64_t>(stopwatch.ElapsedMilliseconds());
    OnResolved();
    // Reached after a failure too, because everything thrown by the work is caught above; a slot
    // that was kept would be lost to later loads.
    slots.Release();
}

void AssetRequest::ReportFailure(const std::exception_ptr& error) const {
    const Log& log = _manager._logger;
    try {
        // Rethrown to sort it by type: cancellations and web errors are only logged, while the
        // rest go to crash reporting.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException& cancellation) {
        log.InfoFormat("Cancelled Load - {0} - {1}", GetIdentifier(), cancellation);
    } catch (const Platform::HttpException& failure) {
        const bool timedOut = failure.Reason == Platform::HttpException::Cause::Timeout;
        log.InfoFormat(timedOut ? "TimeoutException at Loading - {0} - {1}" : "WebException at Loading - {0} - {1}",
                       GetIdentifier(), failure);
    } catch (...) {
        FirebaseCrashlyticsWrapper::LogTarnoxException("Failed to Load - " + GetIdentifier(), error);
    }
}

void AssetRequest::OnResolved() {
    _status = _asset ? RequestStatus::Completed : RequestStatus::Failed;
    _completionPending = true;
    _manager._queue.RegisterCompletion(*this);
}

void AssetRequest::NotifyLater(IAssetClient* client) {
    _delayedCompletionNotifications.emplace_back(client);
    _manager._queue.RegisterDelayed(*this);
}

void AssetRequest::NotifyDelayedCompletions() {
    // Emptied before the calls, since `Notify` passes over clients that are still in this list.
    Notify(std::exchange(_delayedCompletionNotifications, {}));
}

void AssetRequest::NotifyCallers() {
    // A load that was started again meanwhile will come back here.
    if (!std::exchange(_completionPending, false) || !IsResolved())
        return;
    if (!HasClients())
        return _manager._queue.RegisterUnload(*this);
    Guarded([&] { _manager.TrackCompletion(*this); });
    Notify(std::vector(_registeredClients));
}

void AssetRequest::Notify(const std::vector<Ref<IAssetClient>>& clients) {
    for (size_t index = clients.size(); index-- > 0;) {
        IAssetClient* client = clients[index];
        // An earlier callback may have removed this client, or made it ask again.
        if (!client || !Has(_registeredClients, client) || Has(_delayedCompletionNotifications, client))
            continue;
        Guarded([&] { _asset ? client->OnAssetLoadSuccess(*this) : client->OnAssetLoadError(*this); });
    }
}

void AssetRequest::TryToUnload() {
    // Checked again because a client may have joined since the unload was queued.
    if (!CanBeUnloaded() || HasClients())
        return;
    // Runs while the asset is still set, so the kind can use it to clean up.
    OnUnload();
    _status = RequestStatus::Idle;
    _asset = nullptr;
}

void AssetRequest::ThrowInvalidCast(const std::type_info& wanted) const {
    throw InvalidOperationException(Format("The asset '{0}' was loaded as a {1}, not as a {2}.", _assetId,
                                           Demangle(_type.Id.name()), Demangle(wanted.name())));
}

void AssetCompletionQueue::Step::Add(AssetRequest& request) {
    // A request queued twice before a pass is handled once.
    if (std::ranges::find(Pending, &request) == Pending.end())
        Pending.push_back(&request);
}

} // namespace VORN::Tarnox
