/*
 * Declares the Firebase side of the analytics interface, with the names under which its user
 * properties are sent. AnalyticsManager creates it and calls it through the abstract base, which
 * also fills the identifiers and hands them to the OnSet methods.
 */
#pragma once

#include "services/analytics/AbstractAnalyticsImplementation.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

/// Forwards to the platform's analytics service, and does nothing while that has not come up.
class FirebaseAnalyticsImplementation final : public AbstractAnalyticsImplementation {
public:
    // The user properties that it sets.
    static constexpr const char* IDFA = "IDFA";
    // This text is the property's name at the service, so changing it makes later values arrive
    // under another name.
    static constexpr const char* IDFV = "vendor_id";
    static constexpr const char* Experiment = "experiment";
    static constexpr const char* Variant = "variant";
    static constexpr const char* SampledValue = "sampled_value";
    static constexpr const char* IapConverted = "iap_converted";
    static constexpr const char* DEFAULT_EXPERIMENT = "default";
    static constexpr const char* DEFAULT_VARIANT = "default";

    void SetExperimentProperties(const std::string& experiment, const std::string& variant) override;
    void OnSetIDFA(const std::string& advertisingId) override;
    void OnSetIDFV(const std::string& vendorIdentifier) override;
    void SetSampledProperty(int sampledVal) override;
    void SetIAPConvertedProperty(bool converted) override;
    void LogEventInternal(const AnalyticsDataEvent& evt) override;
    // Switches the service's own collection; LogEventInternal does not look at this value.
    void OnEnableCollection(bool value) override;
};

} // namespace VORN::Tarnox
