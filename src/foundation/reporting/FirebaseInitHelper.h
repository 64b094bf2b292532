#pragma once

#include "core/EngineLog.h"
#include "engine/scene/Component.h"
#include "platform/CrashReporter.h"

#include <atomic>
#include <optional>

namespace VORN {

/// Starts crash reporting and remote configuration, and while it lives turns the engine log into breadcrumbs. Its
/// state is the process's, and any thread may read it.
class FirebaseInitHelper : public Component {
public:
    static constexpr const char* EXPERIMENT_KEY = "experiment";
    static constexpr const char* VARIANT_KEY = "variant";
    static constexpr const char* DEFAULT_EXPERIMENT = "default";
    static constexpr const char* DEFAULT_VARIANT = "default";

    /// Start-up has ended, well or not.
    static inline std::atomic<bool> Initialized = false;
    static inline std::atomic<Platform::DependencyStatus> FirebaseStatus = Platform::DependencyStatus::Available;
    static constexpr bool RemoteConfigAvailable = false;

    static bool IsFirebaseAvailable() { return Initialized && FirebaseStatus == Platform::DependencyStatus::Available; }
    /// The experiment and its variant. Main thread only.
    static std::pair<std::string, std::string> GetExperimentFromRemoteConfig();
    /// This build receives no push messages, so the callback is never called.
    static void RequestToken(const std::function<void(std::string)>& callback) {}

protected:
    void Start() override;
    void OnDestroy() override { _logHook.reset(); }

private:
    static Task<> StartFirebase();

    std::optional<EngineLog::Hook> _logHook;
};

} // namespace VORN
