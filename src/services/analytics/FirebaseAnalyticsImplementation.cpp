/*
 * Passes properties, events and the collection switch to the platform's analytics service. Each
 * path first asks whether Firebase is available and otherwise drops the call without an error or a
 * retry, so a property set too early must be set again.
 */
#include "services/analytics/FirebaseAnalyticsImplementation.h"

#include "core/Format.h"
#include "foundation/reporting/FirebaseInitHelper.h"

namespace VORN::Tarnox {

namespace {

using Platform::AnalyticsSdk;

/// An empty value is never set.
void SetUserProperty(const std::string& name, const std::string& value) {
    // Because empty values are skipped, a property cannot be cleared this way: it keeps its
    // earlier value.
    if (FirebaseInitHelper::IsFirebaseAvailable() && !value.empty())
        AnalyticsSdk::Current().SetUserProperty(name, value);
}

} // namespace

void FirebaseAnalyticsImplementation::SetExperimentProperties(const std::string& experiment,
                                                              const std::string& variant) {
    // The two are set separately, so an empty variant leaves the previous variant beside the new
    // experiment.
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
    // Checked before GetParameters, so no event id is generated for an event that is dropped.
    if (FirebaseInitHelper::IsFirebaseAvailable())
        AnalyticsSdk::Current().LogEvent(evt.Name, evt.GetParameters());
}

void FirebaseAnalyticsImplementation::OnEnableCollection(bool value) {
    if (FirebaseInitHelper::IsFirebaseAvailable())
        AnalyticsSdk::Current().SetAnalyticsCollectionEnabled(value);
}

} // namespace VORN::Tarnox
