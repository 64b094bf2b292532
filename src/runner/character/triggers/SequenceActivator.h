#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

class CharacterTrigger;

/// Shows its children one at a time, round and round: at once, or from when the runner enters the trigger.
class SequenceActivator final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Restart();
    void ShowOnly(int index);

    Ref<CharacterTrigger> _triggerOrNull;
    float _interval = 1;
    bool _hideAllByDefault = false;
    float _timer = 0; ///< In intervals.
    bool _running = false;
    int _activeIndex = -1; ///< The child shown now; -1 before the first.
};

} // namespace VORN::Tarnox
