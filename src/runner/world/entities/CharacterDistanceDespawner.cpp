/*
 * Despawns its children once the runner's z exceeds a stored limit, or when the run-ended channel
 * is raised. `Init` supplies the runner and the limit; until then `ShouldDespawn` is false.
 */
#include "runner/world/entities/CharacterDistanceDespawner.h"

#include "core/Reflect.h"
#include "foundation/signals/EventChannel.h"
#include "runner/world/Runner.h"

namespace VORN::Tarnox {

void CharacterDistanceDespawner::Init(Ref<RunnerBody> character, float despawnDistance) {
    _character = character;
    _despawnDistance = despawnDistance;
    // Removing first keeps a single subscription when `Init` runs again for the same runner; a
    // second one would apply each shift twice.
    character->OnWorldRepositioned.RemoveAll(this);
    character->OnWorldRepositioned.Add(this, &CharacterDistanceDespawner::HandleWorldRepositioned);
    if (_gameEndedRun) {
        _gameEndedRun->RemoveListeners(this);
        _gameEndedRun->AddListener(this, &CharacterDistanceDespawner::DespawnAll);
    }
}

void CharacterDistanceDespawner::DespawnAll() {
    AutoDespawner::DespawnAll();
    if (_character) {
        _character->OnWorldRepositioned.RemoveAll(this);
    }
}

bool CharacterDistanceDespawner::ShouldDespawn() const {
    return _character && _character->WorldPlacerPosition().z > _despawnDistance;
}

void CharacterDistanceDespawner::HandleWorldRepositioned(float amount) {
    GetTransform().SetPosition(GetTransform().Position() - Axis::Forward * amount);
    // A shift of 100 turns a limit of 120 into 20, matching the transform, which moves back by the
    // same 100.
    _despawnDistance -= amount;
}

VORN_REFLECT(CharacterDistanceDespawner, AutoDespawner) {
    FIELD(_gameEndedRun);
}

} // namespace VORN::Tarnox
