/*
 * Reads the build and client records on a worker, links them, stores the result in a process-wide
 * cache and tells the listeners. Requests are answered from the cache when it is filled, and
 * otherwise wait on the event. The loading task guards both ends: no second load starts and no
 * unload happens while it runs.
 */
#include "foundation/environments/EnvironmentHandler.h"

#include "core/EngineLog.h"
#include "foundation/settings/RecordReader.h"
#include "platform/Files.h"

namespace VORN::Build {

namespace {

template <class T>
Shared<T> ReadEnvironment(const std::filesystem::path& file) {
    Shared<T> environment = BaseEnvironment::CreateDummyEnvironment<T>();
    if (!ReadRecord(Platform::ReadFile(file), *environment)) {
        throw FormatException(file.native() + " is not JSON.");
    }
    return environment;
}

// Takes the path by value, so the coroutine keeps its own copy across the suspension.
Task<> Load(std::filesystem::path builtInData) {
    const Task<Shared<BuildEnvironment>> reading = RunOnWorker([builtInData] {
        auto build = ReadEnvironment<BuildEnvironment>(builtInData / EnvironmentConstants::BuildEnvironmentPath);
        // A client record with another id only leaves the link empty, but one that cannot be
        // parsed throws and fails the whole load.
        build->TryMatchClientEnvironmentId(
            ReadEnvironment<ClientEnvironment>(builtInData / EnvironmentConstants::ClientEnvironmentPath));
        return build;
    });
    try {
        // The cache is filled before the event is raised, so a listener that makes a new request
        // is answered at once.
        EnvironmentHandler::CachedBuildEnvironment = co_await reading;
    } catch (const std::exception&) {
        // The cache stays empty and the event is not raised, so waiting callbacks remain
        // registered for a later load.
        co_return; // a build made by hand has no such files
    }
    Guarded([&] { EnvironmentHandler::OnBuildEnvironmentLoaded.Raise(reading.Result()); });
}
} // namespace

void EnvironmentHandler::RequestBuildEnvironment(const Delegate<Shared<BuildEnvironment>>& callback) {
    if (IsEnvironmentsLoaded()) {
        callback(CachedBuildEnvironment);
    } else {
        OnBuildEnvironmentLoaded.Add(callback);
    }
}

void EnvironmentHandler::RequestClientEnvironment(Delegate<Shared<ClientEnvironment>> callback) {
    RequestBuildEnvironment([callback = std::move(callback)](const Shared<BuildEnvironment>& build) {
        callback(build->ClientEnvironment());
    });
}

void EnvironmentHandler::LoadEnvironments() {
    // A handler that has not loaded yet gets past this test only because its default task counts
    // as completed.
    if (IsEnvironmentsLoaded() || !_loadingTask.IsCompleted()) {
        _logger.Warning("Trying to load environments again when it's already loaded");
        return;
    }
    _loadingTask = Load(_builtInData);
}

void EnvironmentHandler::UnloadBuildEnvironment() {
    if (!_loadingTask.IsCompleted()) {
        throw InvalidOperationException("The environments cannot be unloaded while they are loading.");
    }
    // Clears only the cache. Listeners stay registered, and records already handed out live on
    // with their holders.
    CachedBuildEnvironment = nullptr;
}

} // namespace VORN::Build
