/*
 * Registers the scenario with its key and its ad count as fields.
 */
#include "tools/testlab/TestLabScenarioWatchAd.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TestLabScenarioWatchAd, TestLabIdleScenario) {
    FIELDS(_scenarioKey, _adWatchCount);
}

} // namespace VORN::Tarnox
