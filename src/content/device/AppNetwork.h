#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "foundation/logging/Log.h"
#include "platform/HttpClient.h"

namespace VORN::Network {
enum class NetworkStatus;
}

namespace VORN::Tarnox {

using Network::NetworkStatus;

/// A way to find out whether the internet can be reached, and what time the server says it is.
class AbstractNetworkCheck : public Trackable {
public:
    virtual ~AbstractNetworkCheck() = default;

    virtual void Initialize(Shared<Platform::HttpClient> httpClient, Log log) = 0;
    virtual bool IsAvailable() = 0;
    /// Whether `IsAvailable` has ever answered yes.
    virtual bool WasEverAvailable() const = 0;
    virtual NetworkStatus CurrentNetworkStatus() const = 0;
    virtual DateTime ServerTime() const = 0;
    virtual bool HasServerTime() const = 0;
    virtual Task<bool> ScheduleInternetConnectionCheck() = 0;

    Event<bool> OnChanged;

protected:
    void NotifyChange(bool isAvailable) { OnChanged.Raise(isAvailable); }
};

/// The HTTP client that the whole game shares, and the state of the connection, as `AppCore::Network()`.
/// Before `Initialize` the game counts as offline.
class AppNetwork : public Trackable {
public:
    static constexpr const char* ClientVersionHeader = "Client-Version";
    static constexpr int HttpClientTimeout = 10'000; ///< Milliseconds.

    AppNetwork();

    /// Starts probing through the connectivity listener.
    void Initialize();
    /// Uses another check.
    void Initialize(Shared<AbstractNetworkCheck> check);

    bool IsAvailable() const { return _check && _check->IsAvailable(); }
    bool WasEverAvailable() const { return _check && _check->WasEverAvailable(); }
    bool IsCompletelyOffline() const { return !WasEverAvailable(); }
    NetworkStatus CurrentNetworkStatus() const;
    DateTime ServerTime() const { return _check ? _check->ServerTime() : DateTime(); }
    bool HasServerTime() const { return _check && _check->HasServerTime(); }
    /// Probes now, and ends with the availability.
    Task<bool> ScheduleInternetConnectionCheck() const;

    Shared<Platform::HttpClient> HttpClient;
    Event<bool> OnChanged; ///< With the new availability.

private:
    Shared<AbstractNetworkCheck> _check;
};

} // namespace VORN::Tarnox
