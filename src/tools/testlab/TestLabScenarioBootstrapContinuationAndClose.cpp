/*
 * Registers the scenario with its idle base; it has no reflected fields.
 */
#include "tools/testlab/TestLabScenarioBootstrapContinuationAndClose.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TestLabScenarioBootstrapContinuationAndClose, TestLabIdleScenario) {}

} // namespace VORN::Tarnox
