/*
 * Turns the manager's calls into calls on the platform's AttributionSdk. A report passes May,
 * which drops it without consent, then Track, which sends it at once through ConsumeTrackingData
 * or queues it for DrainQueue, a coroutine on the main loop. Since the drain runs there,
 * InitializeInternal has to be called on the main thread too, or queued reports would reach the
 * service on another thread than the one that started it.
 */
#include "services/analytics/attribution/SingularSDKProvider.h"

#include "core/Threads.h"
#include "platform/Application.h"
#include "platform/AttributionSdk.h"
#include "services/analytics/attribution/SingularSDKConfiguration.h"
#include "services/analytics/attribution/UserAttributionInitException.h"

namespace VORN::UserAttribution {

using Platform::AttributionSdk;

void SingularSDKProvider::InitializeInternal(const ProviderConfiguration& config) {
    const auto* keys = dynamic_cast<const SingularSDKConfiguration*>(&config);
    if (!keys) {
        Logger.Error("No configuration found!");
        throw UserAttributionInitException("No configuration found!");
    }
    // An id is already set when the service was started through this object; it is not started
    // twice.
    if (_initThread != std::thread::id())
        return;
    _initThread = std::this_thread::get_id();
    AttributionSdk& sdk = AttributionSdk::Current();
    sdk.Start({keys->APIKey, keys->APISecret, _currentUser.UserID, keys->Debug, SingularSessionTimeoutInSec});
    // Passes the consent stored by Initialize on to the service, which has only now been started.
    SetGDPRConsent(HasGDPRConsent());
    sdk.OnConversionValueUpdated.Add(this, &SingularSDKProvider::OnConversionValueUpdated);
    // Ends DrainQueue at its next turn; reports still queued are then not sent.
    Application::Quitting.Add(this, [this] { _appQuit = true; });
}

void SingularSDKProvider::OnConversionValueUpdated(int value) {
    OnConversionData.Raise({{"ConversionValue", std::to_string(value)}});
}

bool SingularSDKProvider::May(std::string_view action) const {
    if (!HasGDPRConsent())
        Logger.Info(fmt::format("Singular SDK can not {} because GDPR was not accepted. Ignoring!", action));
    return HasGDPRConsent();
}

void SingularSDKProvider::SetGDPRConsent(bool consent) {
    // Checked before anything changes, so a refused call leaves both the stored consent and the
    // service as they were.
    if (!IsOnInitThread())
        throw SingularThreadException();
    BaseProvider::SetGDPRConsent(consent);
    AttributionSdk::Current().SetTrackingEnabled(consent);
}

void SingularSDKProvider::TrackEvent(const std::string& eventName, const AttributionData& eventData) {
    if (May("send events"))
        Track(EventData{eventName, eventData});
}

void SingularSDKProvider::TrackCustomRevenue(const CustomRevenueData& revenue) {
    if (May("TrackCustomRevenue"))
        Track(revenue);
}

void SingularSDKProvider::TrackAdRevenue(const AdRevenueData& revenue) {
    if (May("TrackAdRevenue"))
        Track(revenue);
}

void SingularSDKProvider::SetServerUninstallToken(const std::string& token) {
    // Consent is asked first: without it, a call from a wrong thread is logged and ignored and
    // does not throw.
    if (!May("set uninstall token"))
        return;
    if (!IsOnInitThread())
        throw SingularThreadException();
    AttributionSdk::Current().SetDeviceToken(token);
}

void SingularSDKProvider::Track(TrackingData data) {
    if (IsOnInitThread())
        return ConsumeTrackingData(data);
    bool start = false;
    {
        const std::scoped_lock lock(_queueLock);
        _dataQueue.push_back(std::move(data));
        // Only the report that finds no drain running starts one: of three queued in a row, the
        // first gets true and the other two false.
        start = !std::exchange(_draining, true);
    }
    if (start) {
        // The weak pointer lets the provider go before the posted call runs; once started, the
        // drain holds a shared one until it ends.
        MainThread::Post([self = weak_from_this()] {
            if (const Shared<SingularSDKProvider> provider = self.lock())
                DrainQueue(provider);
        });
    }
}

Task<> SingularSDKProvider::DrainQueue(Shared<SingularSDKProvider> self) {
    while (!self->_appQuit) {
        co_await Yield();
        TrackingData next;
        {
            // Held only to take one report, not across the yield or the sending. The flag falls
            // under the same lock as the empty check, so a report pushed just afterwards sees
            // false and starts a new drain instead of being left behind.
            const std::scoped_lock lock(self->_queueLock);
            if (self->_dataQueue.empty()) {
                self->_draining = false;
                co_return;
            }
            next = std::move(self->_dataQueue.front());
            self->_dataQueue.pop_front();
        }
        try {
            self->ConsumeTrackingData(next);
        } catch (...) {
            // The report is already off the queue, so one that fails is logged and lost, and the
            // next still gets its turn.
            self->Logger.Exception(std::current_exception());
        }
    }
}

void SingularSDKProvider::ConsumeTrackingData(const TrackingData& data) {
    AttributionSdk& sdk = AttributionSdk::Current();
    if (const auto* event = std::get_if<EventData>(&data))
        return sdk.LogEvent(event->EventName, {event->EvData.begin(), event->EvData.end()});
    if (const auto* revenue = std::get_if<CustomRevenueData>(&data)) {
        Platform::Journal::Fields product;
        // Without a SKU the revenue is still logged, with an empty product.
        if (revenue->ProductSKU) {
            product = {{"sku", *revenue->ProductSKU},
                       {"name", revenue->ProductName},
                       {"category", revenue->ProductCategory},
                       {"quantity", fmt::to_string(revenue->ProductQuantity)},
                       {"price", fmt::to_string(revenue->ProductPrice)}};
        }
        return sdk.LogRevenue(revenue->EventName, revenue->Currency, revenue->Amount, product);
    }
    // The other two alternatives have returned by now; a fourth one added to TrackingData would
    // make this throw.
    const auto& revenue = std::get<AdRevenueData>(data);
    Platform::Journal::Fields details = {{"ad_mediation", revenue.MediationName}};
    // Only these eleven keys are passed on, and only with a value; RevenueOf in the manager fills
    // the first seven.
    for (const char* key :
         {"ad_unit_id", "ad_unit_name", "impression_id", "network_name", "ad_placement_name", "ad_type", "precision",
          "ad_group_id", "ad_group_name", "ad_group_type", "ad_group_priority"}) {
        if (std::string value = revenue.ImpressionData.ValueOr(key); !value.empty())
            details.emplace_back(key, std::move(value));
    }
    sdk.LogRevenue("ad_revenue", revenue.CurrencyCode, revenue.Revenue, details);
}

} // namespace VORN::UserAttribution
