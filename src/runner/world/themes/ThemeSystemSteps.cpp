/*
 * Carries out a change of city as a chain of steps, each started by the callback of the one
 * before. A sequence starts a step and gets control back through `Finish`, which records the
 * outcome first, so that a failure stops the chain. Loading stores the config that activation
 * reads, so it has to succeed before activation runs. Loading and generating also report to the
 * `ThemeSystem` singleton before they finish.
 */
#include "runner/world/themes/ThemeSystemSteps.h"

#include "core/EngineLog.h"
#include "core/Text.h"
#include "meta/events/cities/CitiesManager.h"
#include "records/AppManagers.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

void ThemeSystemStep::Execute(Delegate<> callback) {
    _callback = std::move(callback);
    OnExecute();
}

void ThemeSystemStep::Finish(bool succeeded) {
    _isFinished = true;
    _hasFailed = !succeeded;
    // The member is emptied before the call, since the callback may destroy this step.
    std::exchange(_callback, {})();
}

std::string ThemeLoading::ToConfigAssetId(std::string_view cityId) {
    return ToLower(cityId) + "_config";
}

ThemeLoading::ThemeLoading(std::string_view cityId) : _id(ToConfigAssetId(cityId)) {
    _loader.OnRequestSuccess.Add(this, &ThemeLoading::OnLoaded);
    _loader.OnRequestError.Add(this, &ThemeLoading::OnFailed);
}

void ThemeLoading::RegisterFallback(std::string_view id, std::string_view otherId) {
    if (!id.empty() && !otherId.empty() && !EqualsIgnoreCase(id, otherId)) {
        _loader.RegisterAssetFallback(ToConfigAssetId(id), ToConfigAssetId(otherId));
    }
}

void ThemeLoading::Clean() {
    _loader.OnRequestSuccess.Clear();
    _loader.OnRequestError.Clear();
    _loader.ClearFallbacks();
    _loader.ClearRequest();
}

void ThemeLoading::OnLoaded(Ref<ThemeConfig> config) {
    // Set before `Finish`, which may run the next step before it returns.
    Current = config;
    ThemeSystem::Instance().NotifyThemeLoaded(config);
    Finish();
}

void ThemeLoading::OnFailed() {
    EngineLog::Error(fmt::format("Neither '{}' nor any of its fallbacks could be loaded", _id));
    Finish(false);
}

void ThemeActivate::OnExecute() {
    AppManagers::Cities().SetCurrentSelectedCity(_loading->Current->GetCityId());
    _routeGeneration->PrepareTheme(_loading->Current);
    Finish();
}

void ThemeGenerate::Clean() {
    WorkerQueue::Instance()->OnWorkDone.RemoveAll(this);
}

void ThemeGenerate::OnExecute() {
    // Subscribed before the work is queued, so that an early end is heard too.
    WorkerQueue::Instance()->OnWorkDone.Add(this, &ThemeGenerate::OnWorkDone);
    _routeGeneration->PrepareRoute();
}

void ThemeGenerate::OnWorkDone() {
    // Unsubscribes first: a later emptying of the queue would otherwise finish this step again,
    // with no callback left.
    Clean();
    ThemeSystem::Instance().NotifyOnRouteGenerated();
    Finish();
}

void ThemeSystemSequence::Execute(Delegate<> callback) {
    _callback = std::move(callback);
    ExecuteNext();
}

void ThemeSystemSequence::Clean() {
    for (const Shared<ThemeSystemStep>& step : std::exchange(_steps, {})) {
        step->Clean();
    }
    _started = 0;
}

void ThemeSystemSequence::ExecuteNext() {
    // With three steps, a failure of the first leaves `_started` at 1, and the other two never
    // run.
    if (_started == _steps.size() || (_started > 0 && _steps[_started - 1]->HasFailed())) {
        return std::exchange(_callback, {})();
    }
    // Held here, because whoever hears of its end may start another sequence.
    const Shared<ThemeSystemStep> step = _steps[_started++];
    step->Execute([this] { ExecuteNext(); });
}

} // namespace VORN::Tarnox
