#pragma once

#include "content/assets/AssetType.h"
#include "content/assets/IAssetClient.h"
#include "core/Task.h"

namespace VORN::Tarnox {
class AssetCompletionQueue;

class AssetManager;
class AssetRequest;

enum class RequestStatus { Idle, WaitingForLoadingSlot, Loading, Completed, Failed };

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
    /// What made the last load fail, when something was thrown; null otherwise.
    const std::exception_ptr& Error() const { return _error; }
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
    std::exception_ptr _error;
    std::vector<Ref<IAssetClient>> _registeredClients;
    std::vector<Ref<IAssetClient>> _delayedCompletionNotifications; ///< Those who joined after the others were told.
    int64_t _elapsed = 0;
    bool _completionPending = false; ///< Resolved, and the clients will be told in the next pass.
    bool _skipped = false;           ///< Failed only because every client had left before the work was done.
};

} // namespace VORN::Tarnox
