#pragma once

#include "content/network/NCListenerSettings.h"
#include "content/network/ServerTimeHelper.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "foundation/settings/ISettingsMergable.h"
#include "foundation/settings/Settings.h"

namespace VORN::Network {

class IHttpRequester;

enum class NetworkStatus { Invalid = -1, NoConnection, ConnectedToWIFI, ConnectedToData };

/// Tells whether the game is online, and the servers' time, by fetching a small address now and then.
/// Main thread only.
class NetworkConnectionListener : public Trackable {
public:
    static NetworkConnectionListener& Instance();

    /// Starts the checks, which last until the application quits. Throws the second time.
    void Initialize(Shared<IHttpRequester> requester, Log logger);
    bool IsInitialized() const { return _httpRequester != nullptr; }

    NetworkStatus CurrentNetworkStatus() const { return _networkStatus; }
    /// The result of the last check.
    bool IsInternetAvailable() const { return _isInternetAvailable; }
    DateTime ServerTime() const { return _serverTimeHelper.ServerTime(); }
    bool HasFetchedServerTime() const { return _serverTimeHelper.HasFetchedServerTime(); }

    /// Checks now and gives the result, or that of the check which is already under way.
    Task<bool> ScheduleInternetConnectionCheck(CancellationToken ct = {});

    /// Both are raised in the frame after the change. An error that leaves a listener is only logged.
    Event<bool> InternetAvailabilityChanged;
    Event<NetworkStatus> NetworkStatusChanged;

private:
    Task<> PollNetworkReachability();
    void ReadNetworkStatus();
    bool ShouldCheckInternet() const;
    void CheckIfDue();
    Task<> PerformInternetCheck();
    Task<bool> PerformNativeInternetCheck();
    void SetInternetAvailable(bool available);
    template <class T>
    Task<> Announce(const Event<T>* event, T value);

    Log _logger;
    Shared<NCListenerSettings> _ncListenerSettings;
    Shared<IHttpRequester> _httpRequester;
    CancellationSource _cancellationTokenSource;
    ServerTimeHelper _serverTimeHelper;
    NetworkStatus _networkStatus = NetworkStatus::Invalid;
    bool _isInternetAvailable = false;
    int _expBackOff = 1;
    double _nextInternetCheckTime = 0; ///< In `Time::RealTime()`.
    Task<> _check;
    std::vector<TaskSource<>> _waiting; ///< For the end of the next check.
};

} // namespace VORN::Network
