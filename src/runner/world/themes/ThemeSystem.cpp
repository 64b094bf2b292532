/*
 * Takes the game from one city to another and starts new routes within a city. TryToLoad builds a
 * sequence that loads the config, activates it and, for a journey, generates a route;
 * OnSequenceCompleted then settles which city was reached and announces it. _targetCity is set
 * only while a load is running, whereas _currentCity names the new city from the start of the
 * load. Initialize must come first, since loading uses the route system it fetches.
 */
#include "runner/world/themes/ThemeSystem.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/scene/FrameLoop.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/settings/Settings.h"
#include "meta/events/cities/CitiesManager.h"
#include "records/AppManagers.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/themes/CityTravelDataEvent.h"
#include "runner/world/themes/ThemeActivate.h"
#include "runner/world/themes/ThemeGenerate.h"
#include "runner/world/themes/ThemeLoading.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/ThinkingOverlay.h"

namespace VORN::Tarnox {
namespace {

std::optional<ThemeSystem>& Current() {
    static std::optional<ThemeSystem> instance;
    return instance;
}

// The city that was shown went with the route generator and the assets, so the next start loads one afresh.
const FrameHook forget(FramePhase::Shutdown, [] { Current().reset(); });

} // namespace

ThemeSystem& ThemeSystem::Instance() {
    // Created on first use, and again after the shutdown hook has reset it.
    std::optional<ThemeSystem>& instance = Current();
    if (!instance) {
        instance.emplace();
    }
    return *instance;
}

void ThemeSystem::Initialize() {
    _routeGenerationSystem = SystemProvider::Instance()->GetSystem<RouteGenerationSystem>();
}

void ThemeSystem::TravelTo(std::string_view cityId) {
    _loadingWatch.emplace();
    TryToLoad(cityId, true);
}

void ThemeSystem::GenerateRoute() {
    StartRoute({});
}

void ThemeSystem::WaitForNewRoute() {
    ThinkingOverlay::Show();
    StartRoute([this] {
        OnSequenceDone.Raise(_currentCity);
        ThinkingOverlay::Hide();
    });
}

void ThemeSystem::StartRoute(Delegate<> onReady) {
    _isRouteReady = false;
    // Finished steps are dropped only when another begins; unfinished ones stay in the list, which
    // keeps them alive for the worker queue's signal.
    std::erase_if(_routeSteps, [](const Shared<ThemeGenerate>& step) { return step->IsFinished(); });
    _routeSteps.emplace_back(New<ThemeGenerate>(_routeGenerationSystem))->Execute(std::move(onReady));
}

void ThemeSystem::NotifyThemeLoaded(Ref<ThemeConfig> config) {
    // Stored before the event is raised, so listeners that ask the system find the new theme.
    _theme = config;
    OnThemeConfigLoaded.Raise(config);
}

bool ThemeSystem::IsInCity(std::string_view id) const {
    // An empty id matches nothing, even when no city is current.
    return !id.empty() && EqualsIgnoreCase(id, _currentCity);
}

std::string ThemeSystem::GetFeaturedCityId() const {
    const auto featured = AppManagers::Cities().FeaturedCity();
    return featured ? ToLower(featured->ID) : "";
}

std::string ThemeSystem::GetBuiltInCityId() const {
    return ToLower(Settings::Fetch<ThemeSettings>()->BuiltInCityID);
}

std::string ThemeSystem::GetFeaturedOrBuiltInCityID() const {
    const std::string featured = GetFeaturedCityId();
    return featured.empty() ? GetBuiltInCityId() : featured;
}

std::string ThemeSystem::GetCityIconId(std::string_view cityId) const {
    // "tokyo" gives "icon_city_tokyo_01"; an empty id or "default" takes the featured city, or the
    // built-in one.
    return fmt::format("icon_city_{}_01",
                       cityId.empty() || cityId == "default" ? GetFeaturedOrBuiltInCityID() : std::string(cityId));
}

void ThemeSystem::TryToLoad(std::string_view cityId, bool generate) {
    if (cityId.empty()) {
        return;
    }
    if (IsInCity(cityId)) {
        // A load that is still running answers this request too.
        if (_targetCity.empty()) {
            OnSequenceCompleted();
        }
        return;
    }
    // Set at once, so a second request for this city is caught above and doesn't restart the load.
    _currentCity = _targetCity = ToLower(cityId);
    _isRouteReady = false;
    _routeGenerationSystem->UnloadTheme();
    _loadingSequence.Clean();

    _currentLoadStep = New<ThemeLoading>(_targetCity);
    // If "tokyo" is asked for, "paris" is featured and "rome" is built in, they are tried in that
    // order. With no featured city, the first call leads straight to the built-in one and the
    // second adds nothing.
    _currentLoadStep->RegisterFallback(_targetCity, GetFeaturedOrBuiltInCityID());
    _currentLoadStep->RegisterFallback(GetFeaturedCityId(), GetBuiltInCityId());
    _loadingSequence.Register(_currentLoadStep);
    _loadingSequence.Register(New<ThemeActivate>(_currentLoadStep, _routeGenerationSystem));
    if (generate) {
        _loadingSequence.Register(New<ThemeGenerate>(_routeGenerationSystem));
    }
    // Raised before the sequence runs, so the start is heard before the end even if loading
    // finishes at once.
    OnSequenceStarted.Raise(_currentCity);
    _loadingSequence.Execute({this, &ThemeSystem::OnSequenceCompleted});
}

void ThemeSystem::OnSequenceCompleted() {
    if (const auto watch = std::exchange(_loadingWatch, std::nullopt)) {
        _lastTravelMilliseconds = TruncateToInt64(watch->ElapsedMilliseconds());
    }
    // The config that was loaded decides, as it may be a fallback: asked for "tokyo" but given
    // "paris", the current city becomes "paris" and success is false.
    _currentCity = _currentLoadStep->Current ? _currentLoadStep->Current->GetCityId() : "";
    const bool success = IsInCity(std::exchange(_targetCity, {}));
    AppManagers::Analytics().LogEvent(CityTravelDataEvent().Configure(_lastTravelMilliseconds, success));
    // _targetCity is already cleared, so a listener can start another journey from here. It gets a
    // copy of the id, which such a journey can't change under it.
    OnSequenceDone.Raise(std::string(_currentCity));
}

} // namespace VORN::Tarnox
