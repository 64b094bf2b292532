#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "foundation/settings/ISettingsMergable.h"
#include "foundation/settings/Settings.h"

namespace VORN::Network {

class IHttpRequester;

enum class NetworkStatus { Invalid = -1, NoConnection, ConnectedToWIFI, ConnectedToData };

struct NCListenerSettings final : ISettingsMergable<NCListenerSettings> {
    void MergeSettings(const NCListenerSettings& other) override;
    void EnsurePingHostFormat();

    std::string PingHost = "https://api.tarnox.example/ping";
    int PingPort = 443; ///< Not used by the check.
    float PingTimeoutInSeconds = 2;
    float CheckIntervalInSeconds_NoConnection = 3;
    float MinCheckIntervalInSeconds_WithConnection = 3; ///< The interval grows by this with each online result.
    float MaxCheckIntervalInSeconds_WithConnection = 30;
    float CheckInternetTaskDelayInSeconds = 0.5f; ///< Between two looks at whether a check is due.
    bool UserRequestedCheckResetsSystem = true;
    float Offline_SecondInternetCheckDelaySeconds = 0.1f; ///< Before the check that confirms a lost connection.
};

/// The servers' time, carried on by a clock that the player cannot set.
class ServerTimeHelper {
public:
    /// In UTC; the minimum until a time was received.
    DateTime ServerTime() const;
    bool HasFetchedServerTime() const { return _onlineServerTime != DateTime::MinValue(); }
    void UpdateServerTime(std::optional<DateTime> date);
    /// Frames stand still while the application is paused, so that time is measured apart.
    void OnPauseChanged(bool paused);

private:
    DateTime _onlineServerTime;
    double _receivedAt = 0; ///< In `Time::RealTime()`.
    std::optional<std::chrono::steady_clock::time_point> _pausedAt;
};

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
