#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Ref.h"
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

} // namespace VORN::Tarnox
