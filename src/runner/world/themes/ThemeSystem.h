#pragma once

#include "core/Event.h"
#include "core/Time.h"
#include "records/world/ThemeSettings.h"
#include "runner/world/themes/ThemeConfig.h"
#include "runner/world/themes/ThemeGenerate.h"
#include "runner/world/themes/ThemeLoading.h"
#include "runner/world/themes/ThemeSystemSequence.h"

namespace VORN::Tarnox {

/// Decides which city is shown: loads its config, hands it to the route generator and has routes built. One for the
/// process, until the frame loop shuts down. City ids come out in lower case.
class ThemeSystem : public Trackable {
public:
    static ThemeSystem& Instance();

    /// Needs the scene's `SystemProvider`.
    void Initialize();

    /// Without building a route.
    void LoadFeaturedOrBuiltInCity() { TryToLoad(GetFeaturedOrBuiltInCityID(), false); }
    /// Loads the city, or else the featured or the built-in one, and builds a route. `OnSequenceDone` always follows.
    void TravelTo(std::string_view cityId);
    void GenerateRoute();
    /// The same behind the busy overlay; raises `OnSequenceDone`.
    void WaitForNewRoute();

    void NotifyThemeLoaded(Ref<ThemeConfig> config);
    void NotifyOnRouteGenerated() { _isRouteReady = true; }

    /// While a city loads, the one asked for.
    const std::string& CurrentCity() const { return _currentCity; }
    /// Null until the first city has loaded, and may be while another loads.
    Ref<ThemeConfig> Theme() const { return _theme; }
    bool IsRouteReady() const { return _isRouteReady; }
    /// From 0 to 1.
    float GetLoadingProgress() const { return _currentLoadStep ? _currentLoadStep->GetLoadingProgress() : 0; }
    bool IsInCity(std::string_view id) const;
    bool HasTravelled() const { return !IsInCity(GetFeaturedCityId()) && !IsInCity(GetBuiltInCityId()); }

    /// Empty when no city is featured.
    std::string GetFeaturedCityId() const;
    std::string GetBuiltInCityId() const;
    std::string GetFeaturedOrBuiltInCityID() const;
    std::string GetCityIconId(std::string_view cityId) const;

    Event<Ref<ThemeConfig>> OnThemeConfigLoaded;
    Event<std::string> OnSequenceStarted;
    Event<std::string> OnSequenceDone; ///< With the city now shown; empty when none could be loaded.

private:
    void TryToLoad(std::string_view cityId, bool generate);
    void OnSequenceCompleted();
    void StartRoute(Delegate<> onReady);

    std::string _currentCity;
    std::string _targetCity; ///< Set while a load runs.
    Ref<ThemeConfig> _theme;
    bool _isRouteReady = false;
    Ref<RouteGenerationSystem> _routeGenerationSystem;
    ThemeSystemSequence _loadingSequence;
    Shared<ThemeLoading> _currentLoadStep;
    std::vector<Shared<ThemeGenerate>> _routeSteps; ///< Those outside the sequence.
    std::optional<Stopwatch> _loadingWatch;         ///< Runs during a travel.
    int64_t _lastTravelMilliseconds = 0;
};

} // namespace VORN::Tarnox
