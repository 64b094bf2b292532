#pragma once

#include "core/Exception.h"
#include "core/Task.h"
#include "services/analytics/attribution/AdRevenueData.h"
#include "services/analytics/attribution/BaseProvider.h"
#include "services/analytics/attribution/CustomRevenueData.h"
#include "services/analytics/attribution/ProviderConfiguration.h"

#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>

namespace VORN::UserAttribution {

/// A consent change or a token given on another thread than the one that started the service.
struct SingularThreadException : Exception {
    SingularThreadException() : Exception("API called on a different thread. This is not supported.") {}
};

/// An event waiting for the thread that started the service.
struct EventData {
    std::string EventName;
    AttributionData EvData;
};

/// Reports through the platform's attribution service, and drops everything while the player has not consented. The
/// service is spoken to only on the thread that started it: reports from other threads wait in a queue, of which the
/// main loop sends one a turn, and a consent change or a token from another thread throws. Owned by a shared pointer.
class SingularSDKProvider final : public BaseProvider, public std::enable_shared_from_this<SingularSDKProvider> {
public:
    static constexpr int SingularSessionTimeoutInSec = 43'200;

    using BaseProvider::BaseProvider;

    void SetGDPRConsent(bool consent) override;
    void TrackEvent(const std::string& eventName, const AttributionData& eventData) override;
    void TrackCustomRevenue(const CustomRevenueData& revenue) override;
    void TrackAdRevenue(const AdRevenueData& revenue) override;
    void SetServerUninstallToken(const std::string& token) override;

private:
    using TrackingData = std::variant<EventData, CustomRevenueData, AdRevenueData>;

    void InitializeInternal(const ProviderConfiguration& config) override;
    void OnConversionValueUpdated(int value);
    /// Logs when it may not.
    bool May(std::string_view action) const;
    /// Any thread before the service has started.
    bool IsOnInitThread() const {
        return _initThread == std::thread::id() || _initThread == std::this_thread::get_id();
    }
    /// At once on the service's thread, else queued.
    void Track(TrackingData data);
    void ConsumeTrackingData(const TrackingData& data);
    /// Sends one queued report a turn until the queue is empty. Runs only while there is something to send.
    static Task<> DrainQueue(Shared<SingularSDKProvider> self);

    std::thread::id _initThread;
    std::mutex _queueLock;
    std::deque<TrackingData> _dataQueue; ///< Guarded by `_queueLock`.
    bool _draining = false;              ///< Guarded by `_queueLock`.
    bool _appQuit = false;
};

} // namespace VORN::UserAttribution
