#pragma once

#include "core/Event.h"
#include "core/Task.h"
#include "foundation/storage/FileStorage.h"
#include "services/analytics/AbstractAnalyticsImplementation.h"
#include "services/analytics/AnalyticsIdentifiers.h"
#include "services/analytics/AnalyticsSampleConfiguration.h"

#include <memory>

namespace VORN::Tarnox {

class AssetRequest;

/// The one front through which the game sends analytics events, as `AppManagers::Analytics()`. Only sampled installs,
/// paying players and players in an experiment send; nothing is queued. Main thread only.
class AnalyticsManager : public Trackable {
public:
    static constexpr int DefaultSampleValue = 25;

    AnalyticsManager();

    /// Ends once the client manifest has given the sampling threshold and the service has started.
    Task<> Initialize();

    /// A forced event is sent whatever the sampling says.
    void LogEvent(const AnalyticsDataEvent& event, bool force = false);
    bool IsEnabled() const { return _isEnabled; }

    /// For when the player becomes a paying customer.
    void Configure(bool enabled, int sampledValue, bool iapConverted);
    /// Any experiment but "default" turns sending on.
    void SetExperimentProperties(const std::string& experiment, const std::string& variant);
    /// Draws and saves the sample on first use.
    int GetSample();
    bool GetIapConverted() const { return _sampleConfiguration.IsIAPConverted; }
    void ClearSample();

    /// Fills the identifiers, once. `isAllowed` says whether the player's consent and age should give a real one.
    Task<> RequestAdvertisingId(bool isAllowed) { return _implementation->RequestIDFA(isAllowed); }
    const AnalyticsIdentifiers& GetIdentifiers() const { return _implementation->GetIdentifiers(); }

    Event<AnalyticsDataEvent> OnEvent; ///< Every event, before any filtering.

private:
    void LoadSample();
    void SaveSample();
    void SetIapConverted(bool converted);
    Task<> TryToInitialize(CancellationToken token);
    void EnableCollection(bool value);
    void OnNetworkChanged(bool status);
    void OnAssetLoadTracked(const AssetRequest& request);

    std::unique_ptr<AbstractAnalyticsImplementation> _implementation;
    FileStorage _storage;
    AnalyticsSampleConfiguration _sampleConfiguration;
    CancellationSource _cancellationToken;
    int _sampleValue = DefaultSampleValue; ///< Samples up to and including this one send.
    bool _isEnabled = false;
    bool _isInExperiment = false;
};

} // namespace VORN::Tarnox
