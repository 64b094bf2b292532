/*
 * Brings up crash reporting and then remote configuration in one coroutine, and forwards engine
 * log lines to Crashlytics as breadcrumbs. The outcome goes into two static atomics, which
 * IsFirebaseAvailable combines. A failed dependency check ends start-up before remote
 * configuration is touched, while a failed fetch leaves Firebase marked available.
 */
#include "foundation/reporting/FirebaseInitHelper.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "platform/Application.h"
#include "platform/RemoteConfig.h"

namespace VORN {
namespace {

using Platform::DependencyStatus;
using Platform::LastFetchStatus;
using Platform::RemoteConfig;

constexpr TimeSpan CacheExpiration = TimeSpan::FromHours(6);

} // namespace

std::pair<std::string, std::string> FirebaseInitHelper::GetExperimentFromRemoteConfig() {
    // Until start-up has ended, and after a failed dependency check, the defaults are returned
    // without asking RemoteConfig.
    if (!IsFirebaseAvailable()) {
        return {DEFAULT_EXPERIMENT, DEFAULT_VARIANT};
    }
    return {RemoteConfig::Current().GetString(EXPERIMENT_KEY), RemoteConfig::Current().GetString(VARIANT_KEY)};
}

void FirebaseInitHelper::Start() {
    StartFirebase();
    _logHook.emplace([](LogType, std::string_view line) {
        // Lines written on other threads leave no breadcrumb.
        if (MainThread::IsCurrent()) {
            FirebaseCrashlyticsWrapper::Log(std::string(line));
        }
    });
    Application::LowMemory.Add(this, [] { FirebaseCrashlyticsWrapper::Log("Application::LowMemoryEvent"); });
}

Task<> FirebaseInitHelper::StartFirebase() {
    // Declared before `finish`, which still reads it when the locals are destroyed in reverse
    // order.
    std::string failure;
    // Also when a step throws, because the rest of start-up waits for this.
    const Finally finish([&failure] {
        Initialized = true;
        FirebaseCrashlyticsWrapper::AfterInit();
        if (!failure.empty()) {
            FirebaseCrashlyticsWrapper::Log(failure);
        }
    });

    // If the check throws, this value stays, so setting Initialized does not make Firebase look
    // available.
    FirebaseStatus = DependencyStatus::UnavailableDisabled;
    const DependencyStatus status = co_await Platform::CrashReporter::Current().CheckAndFixDependencies();
    FirebaseStatus = status;
    if (status != DependencyStatus::Available) {
        EngineLog::Error(Format("Could not resolve all Firebase dependencies: {0}", status));
        failure = "Firebase init failed. Status: " + EnumName(status);
        co_return;
    }

    RemoteConfig& config = RemoteConfig::Current();
    // Set before the fetch, so both keys have a value even when the fetch fails.
    co_await config.SetDefaults({{EXPERIMENT_KEY, DEFAULT_EXPERIMENT}, {VARIANT_KEY, DEFAULT_VARIANT}});
    if (const LastFetchStatus fetch = co_await config.Fetch(CacheExpiration); fetch != LastFetchStatus::Success) {
        failure = "Firebase RemoteConfig FetchAsync failed. Status: " + EnumName(fetch);
        co_return;
    }
    co_await config.Activate();
}

VORN_REFLECT(FirebaseInitHelper, Component) {}

} // namespace VORN
