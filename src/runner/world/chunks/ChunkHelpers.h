#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Animator;
class EventChannelFloat;
} // namespace VORN

namespace VORN::Tarnox {

class CharacterTrigger;
class Chunk;

/// Lets the block beside it rise out of the ground whenever it is enabled.
class BlockRaiser final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override { _targetY = GetTransform().LocalPosition().y; }
    void OnEnable() override { _raise = StartRoutine(Raise()); }
    void OnDisable() override;
    Routine Raise();
    void SetHeight(float y);

    float _raiseDuration = 0.3f;
    float _targetY = 0;
    RoutineId _raise = 0;
};

/// Tells a flight where its landing chunk was placed, by its own world z.
class LandingChunkHelper final : public Component {
private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void Announce();

    Ref<EventChannelFloat> _landingPlacedEvent;
    Ref<Chunk> _chunk;
};

/// Shows its children one at a time, round and round: at once, or from when the runner enters the trigger.
class SequenceActivator final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void Restart();
    void ShowOnly(int index);

    Ref<CharacterTrigger> _triggerOrNull;
    float _interval = 1;
    bool _hideAllByDefault = false;
    float _timer = 0; ///< In intervals.
    bool _running = false;
};

/// Sets an animator's trigger when the runner enters the trigger volume.
class AnimationActivator final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;

    Ref<CharacterTrigger> _triggerOrNull;
    Ref<Animator> _animator;
    std::string _triggerName;
};

} // namespace VORN::Tarnox
