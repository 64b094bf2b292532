/*
 * Registers the scenario for reflection without fields of its own.
 */
#include "tools/testlab/TestLabScenarioTryAllCharacters.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TestLabScenarioTryAllCharacters, TestLabIdleScenario) {}

} // namespace VORN::Tarnox
