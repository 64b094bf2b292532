/*
 * Fills the device's identifiers and lets the caller wait until the advertising identifier is
 * settled. RequestIDFA publishes the vendor identifier at once, then asks the ad manager, which
 * answers through OnIDFARequestResponse; that callback completes the task on which RequestIDFA is
 * waiting. The Ready flag joins the two and turns later calls into no-ops.
 */
#include "services/analytics/AbstractAnalyticsImplementation.h"

#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "platform/Device.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsIdentifiers.h"

namespace VORN::Tarnox {

namespace {

using Platform::AnalyticsSdk;
} // namespace

Task<> AbstractAnalyticsImplementation::RequestIDFA(bool isAllowed) {
    AnalyticsIdentifiers& identifiers = _analyticsIdentifiers;
    if (identifiers.Ready) {
        co_await Yield();
        co_return;
    }
    const TaskSource<std::string> completion;
    // Stored before the request goes out, so that the callback finds a task to complete however
    // soon it comes.
    _idfaCompletionTask = completion;
    identifiers.IDFV = Platform::Device::UniqueIdentifier();
    OnSetIDFV(identifiers.IDFV);

    // An ad manager that refused to start has no identifier to give: treated as a request that never started.
    Ads::AdManager& ads = Ads::AdManager::Instance();
    if (!ads.IsInitialized()) {
        identifiers.IDFASupported = false;
        identifiers.Ready = true;
        co_await Yield();
        co_return;
    }
    // A refusal does not end the wait: the await below still needs the callback, even when
    // WasRefused is true.
    const bool refused =
        ads.RequestAdvertisingIdentifierAsync({this, &AbstractAnalyticsImplementation::OnIDFARequestResponse})
            .WasRefused;
    if (refused && isAllowed)
        FirebaseCrashlyticsWrapper::LogTarnoxException(
            "Could not request Identifier due to no consent or age below 16");
    co_await completion.GetTask();
}

void AbstractAnalyticsImplementation::OnIDFARequestResponse(const std::string& advertisingId, bool trackingEnabled,
                                                            const std::string& error) {
    _analyticsIdentifiers.IDFA = advertisingId;
    _analyticsIdentifiers.IDFAEnabled = trackingEnabled;
    _analyticsIdentifiers.IDFAError = error;
    // Set before the task completes, so that whoever awaited RequestIDFA finds the identifiers
    // filled, on an error too.
    _analyticsIdentifiers.Ready = true;
    if (!error.empty())
        FirebaseCrashlyticsWrapper::LogTarnoxException("RequestAdvertisingIdentifierAsync error: " + error);
    else if (!advertisingId.empty())
        OnSetIDFA(advertisingId);
    if (_idfaCompletionTask)
        _idfaCompletionTask->TrySetResult(advertisingId);
}

} // namespace VORN::Tarnox
