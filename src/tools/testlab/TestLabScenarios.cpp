#include "tools/testlab/TestLabScenarios.h"

#include "core/Reflect.h"
#include "runner/powers/PowerSystem.h"

namespace VORN::Tarnox {

Routine TestLabScenarioRunOnceInCity::BeginHoverboardUsage() const {
    for (const double end = Time::Now() + _runDuration / 1000.0; Time::Now() < end;) {
        co_await WaitRealSeconds{3};
        SystemProvider::Instance()->GetSystem<PowerSystem>()->TriggerDoubleTap();
    }
}

VORN_REFLECT(TestLabIdleScenario, TestLabAbstractScenario) {}
VORN_REFLECT(TestLabScenarioBootstrapAndClose, TestLabIdleScenario) {}
VORN_REFLECT(TestLabScenarioBootstrapContinuationAndClose, TestLabIdleScenario) {}
VORN_REFLECT(TestLabScenarioTryAllBoards, TestLabIdleScenario) {}
VORN_REFLECT(TestLabScenarioTryAllCharacters, TestLabIdleScenario) {}

VORN_REFLECT(TestLabScenarioCrossPromoVideo, TestLabIdleScenario) {
    FIELDS(_scenarioKey);
}

VORN_REFLECT(TestLabScenarioRunOnce, TestLabIdleScenario) {
    FIELDS(_scenarioKey, _runDuration, _disable3DRendering);
}

VORN_REFLECT(TestLabScenarioRunOnceInCity, TestLabIdleScenario) {
    FIELDS(_scenarioKey, _cityKey, _runDuration);
}

VORN_REFLECT(TestLabScenarioTravelToCity, TestLabIdleScenario) {
    FIELDS(_scenarioKey);
}

VORN_REFLECT(TestLabScenarioWatchAd, TestLabIdleScenario) {
    FIELDS(_scenarioKey, _adWatchCount);
}

} // namespace VORN::Tarnox
