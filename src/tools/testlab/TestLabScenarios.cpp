/*
 * Registers the idle scenario with reflection under its abstract base, with no fields.
 */
#include "tools/testlab/TestLabScenarios.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TestLabIdleScenario, TestLabAbstractScenario) {}

} // namespace VORN::Tarnox
