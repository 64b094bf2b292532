/*
 * Registers the scenario with its key, run duration and rendering switch as fields.
 */
#include "tools/testlab/TestLabScenarioRunOnce.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TestLabScenarioRunOnce, TestLabIdleScenario) {
    FIELDS(_scenarioKey, _runDuration, _disable3DRendering);
}

} // namespace VORN::Tarnox
