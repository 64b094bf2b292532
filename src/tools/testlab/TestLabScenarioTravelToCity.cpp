/*
 * Registers the scenario for reflection, with its key as a field.
 */
#include "tools/testlab/TestLabScenarioTravelToCity.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TestLabScenarioTravelToCity, TestLabIdleScenario) {
    FIELDS(_scenarioKey);
}

} // namespace VORN::Tarnox
