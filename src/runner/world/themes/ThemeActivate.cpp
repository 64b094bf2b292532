/*
 * Makes the loaded config's city the selected one and prepares its theme for the route; loading
 * must have succeeded, as Current is read unchecked.
 */
#include "runner/world/themes/ThemeActivate.h"

#include "meta/events/cities/CitiesManager.h"
#include "records/AppManagers.h"
#include "runner/world/route/RouteGenerationSystem.h"

namespace VORN::Tarnox {

void ThemeActivate::OnExecute() {
    AppManagers::Cities().SetCurrentSelectedCity(_loading->Current->GetCityId());
    _routeGeneration->PrepareTheme(_loading->Current);
    Finish();
}

} // namespace VORN::Tarnox
