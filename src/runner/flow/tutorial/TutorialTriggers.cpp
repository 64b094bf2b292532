/*
 * Passes scene triggers on to the tutorial: a step trigger reports its authored step, a checkpoint
 * its own transform. Both look the system up on each call, and do nothing while there is none.
 */
#include "runner/flow/tutorial/TutorialTriggers.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {
namespace {

Ref<TutorialSystem> FindTutorial() {
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    return provider ? provider->GetSystem<TutorialSystem>() : nullptr;
}

} // namespace

void TutorialStepTrigger::Trigger() {
    if (const Ref<TutorialSystem> tutorial = FindTutorial()) {
        tutorial->StepCompleted(_step);
    }
}

void TutorialCheckpoint::OnCharacterEnter() {
    if (const Ref<TutorialSystem> tutorial = FindTutorial()) {
        tutorial->PlayerReachedCheckpoint(&GetTransform());
    }
}

void TutorialCheckpoint::OnEnable() {
    // Reports itself without a trigger, so a crash ahead of the next checkpoint already has a
    // place to rewind to.
    if (_isInitialPoint) {
        OnCharacterEnter();
    }
}

VORN_ENUM(TutorialStep, Started, AllowHoverboard, FinalNudge, Completed);
VORN_REFLECT(TutorialStepTrigger, Component) {
    FIELD(_step);
    METHOD(Trigger);
}
VORN_REFLECT(TutorialCheckpoint, Component) {
    FIELD(_isInitialPoint);
    METHOD(OnCharacterEnter);
}

} // namespace VORN::Tarnox
