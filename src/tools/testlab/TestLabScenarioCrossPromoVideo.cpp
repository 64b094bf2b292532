/*
 * Registers the scenario and makes its key a reflected field.
 */
#include "tools/testlab/TestLabScenarioCrossPromoVideo.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TestLabScenarioCrossPromoVideo, TestLabIdleScenario) {
    FIELDS(_scenarioKey);
}

} // namespace VORN::Tarnox
