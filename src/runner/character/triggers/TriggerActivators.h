#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Animator;
} // namespace VORN

namespace VORN::Tarnox {

class CharacterTrigger;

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
