/*
 * Registers the scenario with its idle base and no fields.
 */
#include "tools/testlab/TestLabScenarioTryAllBoards.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TestLabScenarioTryAllBoards, TestLabIdleScenario) {}

} // namespace VORN::Tarnox
