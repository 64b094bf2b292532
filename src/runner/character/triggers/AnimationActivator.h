#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Animator;
}

namespace VORN::Tarnox {

class CharacterTrigger;

/// Sets an animator's trigger when the runner enters the trigger volume.
class AnimationActivator final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override;

    Ref<CharacterTrigger> _triggerOrNull;
    Ref<Animator> _animator;
    std::string _triggerName;
};

} // namespace VORN::Tarnox
