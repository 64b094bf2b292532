#pragma once

#include "core/Task.h"
#include "core/Time.h"
#include "engine/assets/Assets.h"

#include <typeindex>

namespace VORN::Tarnox {

class AssetManager;
class AssetRequest;

enum class RequestStatus { Idle, WaitingForLoadingSlot, Loading, Completed, Failed };

/// What a request loads its asset as.
struct AssetType {
    template <class T>
    static AssetType Of() {
        return {typeid(T), [](std::string_view id) -> Ref<Object> { return Assets::Load<T>(id); }};
    }
    template <class T>
    bool Is() const {
        return Id == typeid(T);
    }

    std::type_index Id;
    Ref<Object> (*LoadFromCatalog)(std::string_view id);
};

/// Whoever waits for a request. It hears the outcome from `AssetManager::Update`, never from inside `Load`.
class IAssetClient : public Trackable {
public:
    virtual void OnAssetLoadSuccess(AssetRequest& request) = 0;
    virtual void OnAssetLoadError(AssetRequest& request) = 0;

    std::string Identifier; ///< Free for the owner's use.
    Ref<Trackable> Owner;   ///< Whom the client works for.

protected:
    ~IAssetClient() = default;
};

/// The one load of an asset id, shared by all its clients and unloaded when the last has gone. The asset manager owns
/// it for the life of the process; features reach it through a loader or a loader group.
class AssetRequest : public Trackable {
public:
    virtual ~AssetRequest() = default;

    /// Registers the client, and starts the load unless it is running or done.
    void Load(IAssetClient* client);
    void AddClient(IAssetClient* client);
    void RemoveClient(IAssetClient* client);
    bool HasClients() const;
    const std::vector<Ref<IAssetClient>>& GetRegisteredClients() const { return _registeredClients; }

    const std::string& AssetId() const { return _assetId; }
    RequestStatus Status() const { return _status; }
    void SetStatus(RequestStatus status) { _status = status; }
    bool IsResolved() const { return _status == RequestStatus::Completed || _status == RequestStatus::Failed; }
    const AssetType& GetAssetType() const { return _type; }
    /// From 0 to 1.
    virtual float GetProgress() const = 0;
    /// Milliseconds that the last load took once it had a slot.
    int64_t GetElapsedTime() const { return _elapsed; }

    /// Null while nothing is loaded.
    Ref<Object> Asset() const { return _asset; }
    /// Throws when the asset is no `T`, as happens when its id was first requested as another type.
    template <class T>
    Ref<T> GetAsset() const {
        const Ref<T> asset = _asset.As<T>();
        if (_asset && !asset)
            ThrowInvalidCast(typeid(T));
        return asset;
    }

protected:
    AssetRequest(AssetManager& manager, std::string assetId, AssetType type);

    /// The kind's loading work, and then what it made of it; null is a failure.
    virtual Task<> WaitForCompletion() = 0;
    virtual Task<Ref<Object>> GetResult() = 0;
    virtual bool CanBeUnloaded() const { return IsResolved(); }
    virtual void OnUnload() = 0;
    /// For log lines and reports.
    virtual const std::string& GetIdentifier() const { return _assetId; }

    AssetManager& _manager;

private:
    friend class AssetCompletionQueue;

    Task<> Run();
    void ReportFailure(const std::exception_ptr& error) const;
    void OnResolved();
    void NotifyLater(IAssetClient* client);
    void NotifyDelayedCompletions();
    void NotifyCallers();
    void Notify(const std::vector<Ref<IAssetClient>>& clients);
    void TryToUnload();
    [[noreturn]] void ThrowInvalidCast(const std::type_info& wanted) const;

    std::string _assetId;
    AssetType _type;
    RequestStatus _status = RequestStatus::Idle;
    Ref<Object> _asset;
    std::vector<Ref<IAssetClient>> _registeredClients;
    std::vector<Ref<IAssetClient>> _delayedCompletionNotifications; ///< Those who joined after the others were told.
    int64_t _elapsed = 0;
    bool _completionPending = false; ///< Resolved, and the clients will be told in the next pass.
    bool _skipped = false;           ///< Failed only because every client had left before the work was done.
};

/// Holds back what requests have to tell and to unload until the manager's pass of the frame.
class AssetCompletionQueue {
public:
    void RegisterDelayed(AssetRequest& request) { _delayedCompletion.Add(request); }
    void RegisterCompletion(AssetRequest& request) { _regularCompletion.Add(request); }
    void RegisterUnload(AssetRequest& request) { _regularUnload.Add(request); }
    /// What is registered during the pass waits for the next.
    void Process();
    /// Whether a client has an outcome still to hear.
    bool HasCompletions() const { return !_delayedCompletion.Pending.empty() || !_regularCompletion.Pending.empty(); }

private:
    struct Step {
        void Add(AssetRequest& request);

        void (AssetRequest::*Action)();
        std::vector<AssetRequest*> Pending;
        std::vector<AssetRequest*> Working;
    };

    Step _delayedCompletion{&AssetRequest::NotifyDelayedCompletions};
    Step _regularCompletion{&AssetRequest::NotifyCallers};
    Step _regularUnload{&AssetRequest::TryToUnload};
};

} // namespace VORN::Tarnox
