#pragma once

#include "content/device/AbstractNetworkCheck.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "foundation/logging/Log.h"
#include "platform/HttpClient.h"

namespace VORN::Tarnox {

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
