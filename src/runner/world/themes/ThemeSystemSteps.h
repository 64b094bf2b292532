#pragma once

#include "content/assets/AssetLoader.h"
#include "runner/world/themes/ThemeConfig.h"

namespace VORN::Tarnox {

class RouteGenerationSystem;

/// One stage of changing the city.
class ThemeSystemStep : public Trackable {
public:
    virtual ~ThemeSystemStep() = default;

    void Execute(Delegate<> callback);
    /// Abandons it, and lets go of what it holds.
    virtual void Clean() {}
    bool IsFinished() const { return _isFinished; }
    bool HasFailed() const { return _hasFailed; }

protected:
    virtual void OnExecute() = 0;
    /// The callback may destroy this step.
    void Finish(bool succeeded = true);

private:
    Delegate<> _callback;
    bool _isFinished = false;
    bool _hasFailed = false;
};

/// Loads a city's config, trying each fallback once, and holds it until it is cleaned.
class ThemeLoading final : public ThemeSystemStep {
public:
    static std::string ToConfigAssetId(std::string_view cityId);

    explicit ThemeLoading(std::string_view cityId);

    /// When the city `id` fails, `otherId` is tried.
    void RegisterFallback(std::string_view id, std::string_view otherId);
    float GetLoadingProgress() const { return _loader.GetProgress(); }
    void Clean() override;

    Ref<ThemeConfig> Current;

private:
    void OnExecute() override { _loader.Request(_id); }
    void OnLoaded(Ref<ThemeConfig> config);
    void OnFailed();

    AbstractAssetLoader<ThemeConfig> _loader{this, true};
    std::string _id;
};

/// Makes the loaded city the player's, and the route generator's.
class ThemeActivate final : public ThemeSystemStep {
public:
    ThemeActivate(Ref<ThemeLoading> loading, Ref<RouteGenerationSystem> routeGeneration)
        : _loading(loading), _routeGeneration(routeGeneration) {}

private:
    void OnExecute() override;

    Ref<ThemeLoading> _loading;
    Ref<RouteGenerationSystem> _routeGeneration;
};

/// Begins a new route, and finishes when the worker queue has run empty.
class ThemeGenerate final : public ThemeSystemStep {
public:
    explicit ThemeGenerate(Ref<RouteGenerationSystem> routeGeneration) : _routeGeneration(routeGeneration) {}

    void Clean() override;

private:
    void OnExecute() override;
    void OnWorkDone();

    Ref<RouteGenerationSystem> _routeGeneration;
};

/// Runs steps one after another. It ends early when one fails.
class ThemeSystemSequence {
public:
    void Register(Shared<ThemeSystemStep> step) { _steps.push_back(std::move(step)); }
    void Execute(Delegate<> callback);
    void Clean();

private:
    void ExecuteNext();

    std::vector<Shared<ThemeSystemStep>> _steps;
    size_t _started = 0;
    Delegate<> _callback;
};

} // namespace VORN::Tarnox
