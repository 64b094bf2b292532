#pragma once

#include "core/Event.h"
#include "core/Task.h"
#include "foundation/environments/BuildEnvironment.h"
#include "foundation/environments/IEnvironmentHandler.h"
#include "foundation/logging/Log.h"

#include <filesystem>

namespace VORN::Build {

/// Paths within the built-in data.
namespace EnvironmentConstants {
inline constexpr const char* BuildEnvironmentPath = "environments/environment_build";
inline constexpr const char* ClientEnvironmentPath = "environments/environment_client";
} // namespace EnvironmentConstants

/// Loads the running build's two environment records on a worker, and hands them to whoever asks. What was loaded
/// belongs to the process, not to the handler. Main thread only, and so are the callbacks.
class EnvironmentHandler final : public IEnvironmentHandler {
public:
    EnvironmentHandler(Log logger, std::filesystem::path builtInData)
        : _logger(std::move(logger)), _builtInData(std::move(builtInData)) {}

    /// Empty until a load has succeeded.
    static inline Shared<BuildEnvironment> CachedBuildEnvironment;
    /// Listeners stay, so a later load calls them again.
    static inline Event<Shared<BuildEnvironment>> OnBuildEnvironmentLoaded;

    /// These call back at once when the environments are loaded, and otherwise when they have been.
    static void RequestBuildEnvironment(const Delegate<Shared<BuildEnvironment>>& callback);
    /// The record is empty when the client file is not the one that the build file names.
    static void RequestClientEnvironment(Delegate<Shared<ClientEnvironment>> callback);

    static bool IsEnvironmentsLoaded() { return CachedBuildEnvironment != nullptr; }

    /// A load that fails says nothing, and may be tried again.
    void LoadEnvironments() override;
    /// Throws while a load is running.
    void UnloadBuildEnvironment() override;

private:
    Log _logger;
    std::filesystem::path _builtInData;
    Task<> _loadingTask;
};

} // namespace VORN::Build
