/*
 * Reports its own transform to the tutorial as the place to rewind to, and does nothing when no
 * tutorial system is found.
 */
#include "runner/flow/tutorial/TutorialCheckpoint.h"

#include "core/Reflect.h"
#include "runner/flow/tutorial/TutorialSystem.h"

namespace VORN::Tarnox {

void TutorialCheckpoint::OnCharacterEnter() {
    if (const Ref<TutorialSystem> tutorial = TutorialSystem::Find()) {
        tutorial->PlayerReachedCheckpoint(&GetTransform());
    }
}

void TutorialCheckpoint::OnEnable() {
    // Gives the tutorial a checkpoint before the runner has touched any trigger.
    if (_isInitialPoint) {
        OnCharacterEnter();
    }
}

VORN_REFLECT(TutorialCheckpoint, Component) {
    FIELD(_isInitialPoint);
    METHOD(OnCharacterEnter);
}

} // namespace VORN::Tarnox
