/*
 * Creates the state machine from a template and keeps its object across scene changes; until that
 * has happened, the current state reads as Default.
 */
#include "runner/flow/machine/RunStateSystem.h"

#include "engine/scene/Scene.h"

namespace VORN::Tarnox {

void RunStateSystem::Initialize() {
    _machine = Instantiate(_template);
    KeepAcrossScenes(_machine->Owner());
}

CombinedStateMachineState RunStateSystem::CurrentState() const {
    return _machine ? _machine->CurrentStateType() : CombinedStateMachineState::Default;
}

VORN_REFLECT(RunStateSystem, AssetSystem) {
    FIELD(_template);
}

} // namespace VORN::Tarnox
