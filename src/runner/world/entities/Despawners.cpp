/*
 * Gathers objects under a transform and hands them back to their pools when a subclass's
 * condition, polled in `Update`, turns true. One subclass waits for a channel and then a delay;
 * the other compares the runner's z with a limit. Each needs its `Init` before its condition can
 * come true.
 */
#include "runner/world/entities/Despawners.h"

#include "core/Reflect.h"
#include "foundation/pooling/PoolManager.h"
#include "foundation/signals/EventChannel.h"
#include "runner/world/Runner.h"

namespace VORN::Tarnox {

void DespawnChildren(Transform& parent) {
    // Backwards, so that a child leaving the parent does not shift the ones still to be visited.
    for (int index = parent.ChildCount() - 1; index >= 0; --index) {
        PoolManager::Despawn(&parent.GetChild(index));
    }
}

void AutoDespawner::Add(Transform* target) {
    if (target && target->Parent() != &GetTransform()) {
        target->SetParent(&GetTransform(), true);
    }
}

void AutoDespawner::Add(std::span<const Ref<Transform>> targets) {
    for (Transform* target : targets) {
        Add(target);
    }
}

void AutoDespawner::DespawnAll() {
    DespawnChildren(GetTransform());
    // With the flag off the component lives on, and `Update` calls `DespawnAll` again for as long
    // as the condition holds.
    if (_selfDestructWhenDone) {
        Destroy(&Owner());
    }
}

void AutoDespawner::Update() {
    if (ShouldDespawn()) {
        DespawnAll();
    }
}

void EventDespawner::Init() {
    _eventTriggered = false;
    _eventChannel->AddListener(this, &EventDespawner::HandleEvent);
}

void EventDespawner::HandleEvent() {
    // Unsubscribing before the wait begins keeps a second raise from starting another routine.
    _eventChannel->RemoveListeners(this);
    StartRoutine(TriggerLater());
}

Routine EventDespawner::TriggerLater() {
    co_await WaitSeconds{_delay};
    // Just a flag: the children go at the next `Update` that sees it.
    _eventTriggered = true;
}

void CharacterDistanceDespawner::Init(Ref<RunnerBody> character, float despawnDistance) {
    _character = character;
    _despawnDistance = despawnDistance;
    // Clearing old subscriptions first keeps a repeated `Init` for the same runner from shifting
    // this twice per reposition.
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
    // The limit has to follow the transform: after a shift of 100, a limit of 120 becomes 20.
    _despawnDistance -= amount;
}

VORN_REFLECT(AutoDespawner, Component) {
    FIELD(_selfDestructWhenDone);
}
VORN_REFLECT(EventDespawner, AutoDespawner) {
    FIELDS(_eventChannel, _delay);
}
VORN_REFLECT(CharacterDistanceDespawner, AutoDespawner) {
    FIELD(_gameEndedRun);
}

} // namespace VORN::Tarnox
