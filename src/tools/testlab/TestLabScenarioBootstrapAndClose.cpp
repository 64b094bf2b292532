/*
 * Registers the scenario for reflection with TestLabIdleScenario as its base.
 */
#include "tools/testlab/TestLabScenarioBootstrapAndClose.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TestLabScenarioBootstrapAndClose, TestLabIdleScenario) {}

} // namespace VORN::Tarnox
