/*
 * Registers the scenario's fields and provides a routine that double-taps at intervals.
 */
#include "tools/testlab/TestLabScenarioRunOnceInCity.h"

#include "core/Reflect.h"
#include "runner/powers/PowerSystem.h"

namespace VORN::Tarnox {

Routine TestLabScenarioRunOnceInCity::BeginHoverboardUsage() const {
    // The end is checked before each wait, not after it. With both clocks at the same pace, 5000
    // ms gives taps at about 3 and 6 seconds.
    for (const double end = Time::Now() + _runDuration / 1000.0; Time::Now() < end;) {
        co_await WaitRealSeconds{3};
        SystemProvider::Instance()->GetSystem<PowerSystem>()->TriggerDoubleTap();
    }
}

VORN_REFLECT(TestLabScenarioRunOnceInCity, TestLabIdleScenario) {
    FIELDS(_scenarioKey, _cityKey, _runDuration);
}

} // namespace VORN::Tarnox
