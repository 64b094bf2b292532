/*
 * Obtains the device's identifiers and forwards properties and events to Firebase. RequestIDFA
 * sends the vendor identifier first, then waits for the ad manager's answer, which
 * OnIDFARequestResponse stores, publishes and uses to release the waiting coroutine. Everything
 * bound for the service passes a check that Firebase is available; what arrives before that is
 * dropped, not kept for later.
 */
#include "services/analytics/AnalyticsImplementation.h"

#include "core/Text.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/reporting/FirebaseInitHelper.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Device.h"
#include "services/ads/AdManager.h"

namespace VORN::Tarnox {
namespace {

using Platform::AnalyticsSdk;

/// An empty value is never set.
void SetUserProperty(const std::string& name, const std::string& value) {
    if (FirebaseInitHelper::IsFirebaseAvailable() && !value.empty())
        AnalyticsSdk::Current().SetUserProperty(name, value);
}

} // namespace

Task<> AbstractAnalyticsImplementation::RequestIDFA(bool isAllowed) {
    AnalyticsIdentifiers& identifiers = _analyticsIdentifiers;
    // Set once an earlier request was answered or found no working ad manager; the identifiers
    // then stay as they are.
    if (identifiers.Ready) {
        co_await Yield();
        co_return;
    }
    const TaskSource<std::string> completion;
    // The member and the local stand for one task: the callback completes it through the member
    // while this coroutine awaits the local.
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
    identifiers.IDFASupported = true;
    const bool refused =
        ads.RequestAdvertisingIdentifierAsync({this, &AbstractAnalyticsImplementation::OnIDFARequestResponse})
            .WasRefused;
    // Without permission a refusal is expected, so only one that comes despite isAllowed is
    // reported.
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
    _analyticsIdentifiers.Ready = true;
    // An error wins over an identifier that came with it: the identifier is stored but not
    // published. When both are empty, nothing is logged or published.
    if (!error.empty())
        FirebaseCrashlyticsWrapper::LogTarnoxException("RequestAdvertisingIdentifierAsync error: " + error);
    else if (!advertisingId.empty())
        OnSetIDFA(advertisingId);
    // The task completes with the identifier even after an error, so a caller must look at
    // IDFAError to tell the two apart.
    if (_idfaCompletionTask)
        _idfaCompletionTask->TrySetResult(advertisingId);
}

void FirebaseAnalyticsImplementation::SetExperimentProperties(const std::string& experiment,
                                                              const std::string& variant) {
    SetUserProperty(Experiment, experiment);
    SetUserProperty(Variant, variant);
}

void FirebaseAnalyticsImplementation::OnSetIDFA(const std::string& advertisingId) {
    SetUserProperty(IDFA, advertisingId);
}

void FirebaseAnalyticsImplementation::OnSetIDFV(const std::string& vendorIdentifier) {
    SetUserProperty(IDFV, vendorIdentifier);
}

void FirebaseAnalyticsImplementation::SetSampledProperty(int sampledVal) {
    SetUserProperty(SampledValue, ToText(sampledVal));
}

void FirebaseAnalyticsImplementation::SetIAPConvertedProperty(bool converted) {
    SetUserProperty(IapConverted, ToText(converted));
}

void FirebaseAnalyticsImplementation::LogEventInternal(const AnalyticsDataEvent& evt) {
    // GetParameters makes a new event id on each call, so it is called just once for a send.
    if (FirebaseInitHelper::IsFirebaseAvailable())
        AnalyticsSdk::Current().LogEvent(evt.Name, evt.GetParameters());
}

void FirebaseAnalyticsImplementation::OnEnableCollection(bool value) {
    if (FirebaseInitHelper::IsFirebaseAvailable())
        AnalyticsSdk::Current().SetAnalyticsCollectionEnabled(value);
}

} // namespace VORN::Tarnox
