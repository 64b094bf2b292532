#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

class RunnerBody;

/// Returns every child of `parent` to its pool. One of no pool stays.
void DespawnChildren(Transform& parent);

/// Adopts pooled objects, and gives them all back when its condition is met.
class AutoDespawner : public Component {
public:
    int ElementsToDespawn() const { return GetTransform().ChildCount(); }
    /// It keeps its place in the world. Null is harmless.
    void Add(Transform* target);
    void Add(std::span<const Ref<Transform>> targets);
    virtual void DespawnAll();

protected:
    virtual bool ShouldDespawn() const = 0;

private:
    VORN_REFLECTED;

    void Update() override;

    bool _selfDestructWhenDone = true;
};

/// Despawns some time after a channel was raised.
class EventDespawner final : public AutoDespawner {
public:
    /// Arms it for one raise.
    void Init();

private:
    VORN_REFLECTED;

    bool ShouldDespawn() const override { return _eventTriggered; }
    void HandleEvent();
    Routine TriggerLater();

    Ref<EventChannel> _eventChannel;
    float _delay = 0; ///< Seconds of game time.
    bool _eventTriggered = false;
};

/// Despawns when the runner has passed a place, or the run ends. It moves with the world.
class CharacterDistanceDespawner final : public AutoDespawner {
public:
    /// `despawnDistance` is a world z.
    void Init(Ref<RunnerBody> character, float despawnDistance);
    void DespawnAll() override;

private:
    VORN_REFLECTED;

    bool ShouldDespawn() const override;
    void HandleWorldRepositioned(float amount);

    Ref<EventChannel> _gameEndedRun; ///< May be unset.
    float _despawnDistance = 0;
    Ref<RunnerBody> _character;
};

} // namespace VORN::Tarnox
