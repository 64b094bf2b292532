#pragma once

#include "core/Task.h"
#include "services/analytics/AnalyticsDataEvent.h"
#include "services/analytics/AnalyticsIdentifiers.h"

#include <optional>

namespace VORN::Tarnox {

/// What the analytics manager sends through, and the device identifiers that it publishes. Owned by the manager;
/// main thread only.
class AbstractAnalyticsImplementation : public Trackable {
public:
    virtual ~AbstractAnalyticsImplementation() = default;

    virtual void SetExperimentProperties(const std::string& experiment, const std::string& variant) = 0;
    virtual void OnSetIDFA(const std::string& advertisingId) = 0;
    virtual void OnSetIDFV(const std::string& vendorIdentifier) = 0;
    virtual void SetSampledProperty(int sampledVal) = 0;
    virtual void SetIAPConvertedProperty(bool converted) = 0;
    virtual void LogEventInternal(const AnalyticsDataEvent& evt) = 0;
    virtual void OnEnableCollection(bool value) = 0;

    /// Fills the identifiers, once a process. `isAllowed` says whether the player's consent and age should give a
    /// real advertising identifier. Without a working ad manager there is none to ask, and the request is not started.
    Task<> RequestIDFA(bool isAllowed);
    const AnalyticsIdentifiers& GetIdentifiers() const { return _analyticsIdentifiers; }

private:
    void OnIDFARequestResponse(const std::string& advertisingId, bool trackingEnabled, const std::string& error);

    AnalyticsIdentifiers _analyticsIdentifiers;
    std::optional<TaskSource<std::string>> _idfaCompletionTask; ///< Of the request in flight.
};

} // namespace VORN::Tarnox
