/*
 * Decides whether this install sends analytics and passes its events to the implementation.
 * Initialize restores the stored sample, waits for the threshold from the manifest, then waits for
 * Firebase and sets _isEnabled; when the network returns, that last step runs again under a new
 * cancellation token. LogEvent consults only that flag and its own force argument. The sample and
 * the paying status are kept in a file, so that the choice holds between launches.
 */
#include "services/analytics/AnalyticsManager.h"

#include "content/assets/AssetManager.h"
#include "content/device/AppNetwork.h"
#include "content/gamedata/ManifestExtensions.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "core/Reflect.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/reporting/FirebaseInitHelper.h"
#include "platform/Preferences.h"
#include "records/AppCore.h"
#include "services/analytics/AnalyticsSampleConfiguration.h"
#include "services/analytics/FirebaseAnalyticsImplementation.h"
#include "services/analytics/events/AssetLoadCompletionDataEvent.h"
#include "json/JsonApi.h"

#include <random>

namespace VORN::Tarnox {

namespace {

using Platform::Preferences;

const std::string SampleDataFile = "sample_data.json";
} // namespace

AnalyticsManager::AnalyticsManager()
    : _implementation(std::make_unique<FirebaseAnalyticsImplementation>()),
      _storage(AppCore::PersistentPath() + "/analytics") {
    AssetManager::Instance().OnLoadTracked.Add(this, &AnalyticsManager::OnAssetLoadTracked);
}

Task<> AnalyticsManager::Initialize() {
    // Comes first because GetSample would otherwise draw a new value and save it over the stored
    // one.
    LoadSample();
    co_await WaitUntil([] { return VantorHelperAsync::Instance().DataVersionFileLoaded(); });
    _sampleValue =
        ManifestExtensions::GetMetadata(VantorHelperAsync::Instance().Manifest, "analytics_sample", DefaultSampleValue);
    co_await TryToInitialize(_cancellationToken.Token());
    // Added after the first attempt, so a network change during start-up does not begin a second
    // one beside it.
    AppCore::Network().OnChanged.Add(this, &AnalyticsManager::OnNetworkChanged);
}

void AnalyticsManager::OnAssetLoadTracked(const AssetRequest& request) {
    // Any status but Completed is logged as a failed load.
    const bool success = request.Status() == RequestStatus::Completed;
    LogEvent(AssetLoadCompletionDataEvent().Configure(request.AssetId(), success, request.GetElapsedTime()));
}

void AnalyticsManager::LoadSample() {
    try {
        if (_storage.Exists(SampleDataFile)) {
            const std::string text = Convert::ToString(_storage.ReadStream(SampleDataFile));
            if (const auto stored = JsonApi::Deserialize<AnalyticsSampleConfiguration>(text))
                _sampleConfiguration = *stored;
            // Also taken when the text could not be read as a sample: the defaults stay, and
            // GetSample draws a new value later.
            return;
        }
        // Older versions kept the sample in the preferences.
        _sampleConfiguration = {Preferences::HasKey("didSampleRun"), Preferences::GetInt("sampledValueKey"),
                                Preferences::HasKey("IapConverted")};
        SaveSample();
    } catch (...) {
        FirebaseCrashlyticsWrapper::LogException(std::current_exception());
    }
}

void AnalyticsManager::SaveSample() {
    _storage.WriteTransactional(SampleDataFile, Convert::ToStream(JsonApi::Serialize(_sampleConfiguration)));
}

Task<> AnalyticsManager::TryToInitialize(CancellationToken token) {
    try {
        co_await WaitUntil([] { return FirebaseInitHelper::Initialized.load(); });
        // An attempt that was replaced while waiting stops here, before it can configure anything.
        token.ThrowIfCancellationRequested();
        EnableCollection(FirebaseInitHelper::IsFirebaseAvailable());
    } catch (const OperationCanceledException&) {
        EngineLog::Info("Analytics Initialization Cancelled");
    } catch (const std::exception& error) {
        EngineLog::Error(Format("Failed to Initialize Analytics: {0}", error));
    }
}

void AnalyticsManager::EnableCollection(bool value) {
    const int sample = GetSample();
    // Samples run from 0 to 98, so a threshold of 25 admits 26 of 99 values: 25 sends, 26 does
    // not. Payment or an experiment overrides the sample, but nothing overrides a false value.
    Configure(value && (GetIapConverted() || _isInExperiment || sample <= _sampleValue), sample, GetIapConverted());
    // Gets the value without the sampling, which holds back events in LogEvent and not in the
    // service.
    _implementation->OnEnableCollection(value);
}

void AnalyticsManager::OnNetworkChanged(bool status) {
    if (!status)
        return;
    // The new source is in place before the old one is cancelled, so the next attempt gets a token
    // that is still valid.
    std::exchange(_cancellationToken, {}).Cancel();
    TryToInitialize(_cancellationToken.Token());
}

void AnalyticsManager::LogEvent(const AnalyticsDataEvent& event, bool force) {
    OnEvent.Raise(event);
    if (_isEnabled || force)
        _implementation->LogEventInternal(event);
}

void AnalyticsManager::Configure(bool enabled, int sampledValue, bool iapConverted) {
    _implementation->SetSampledProperty(sampledValue);
    SetIapConverted(iapConverted);
    _isEnabled = enabled;
}

void AnalyticsManager::SetIapConverted(bool converted) {
    _implementation->SetIAPConvertedProperty(converted);
    // The exchange yields the old status, so the file is written only when it changes.
    if (std::exchange(_sampleConfiguration.IsIAPConverted, converted) != converted)
        SaveSample();
}

void AnalyticsManager::SetExperimentProperties(const std::string& experiment, const std::string& variant) {
    if (!FirebaseInitHelper::IsFirebaseAvailable())
        return;
    _implementation->SetExperimentProperties(experiment, variant);
    _isInExperiment = experiment != FirebaseInitHelper::DEFAULT_EXPERIMENT;
    // Only ever turns sending on; going back to the default experiment leaves it on until the next
    // Configure.
    _isEnabled |= _isInExperiment;
}

int AnalyticsManager::GetSample() {
    // The flag is set by the same step that reads it, so later calls return the saved value.
    if (!std::exchange(_sampleConfiguration.DidSampleRun, true)) {
        std::random_device source;
        _sampleConfiguration.SampleValue = std::uniform_int_distribution(0, 98)(source);
        SaveSample();
    }
    return _sampleConfiguration.SampleValue;
}

void AnalyticsManager::ClearSample() {
    // Resets DidSampleRun too, so the next GetSample draws again; _isEnabled keeps its value until
    // then.
    _sampleConfiguration = {};
    _storage.Delete(SampleDataFile);
}

} // namespace VORN::Tarnox
