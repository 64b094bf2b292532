/*
 * Passes its configured step to the tutorial when triggered, and does nothing when no tutorial
 * system is found.
 */
#include "runner/flow/tutorial/TutorialStepTrigger.h"

namespace VORN::Tarnox {

void TutorialStepTrigger::Trigger() {
    if (const Ref<TutorialSystem> tutorial = TutorialSystem::Find()) {
        tutorial->StepCompleted(_step);
    }
}

VORN_ENUM(TutorialStep, Started, AllowHoverboard, FinalNudge, Completed);
VORN_REFLECT(TutorialStepTrigger, Component) {
    FIELD(_step);
    METHOD(Trigger);
}

} // namespace VORN::Tarnox
