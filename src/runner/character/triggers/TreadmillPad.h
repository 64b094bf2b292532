#pragma once

#include "runner/character/triggers/CharacterTrigger.h"

namespace VORN::Tarnox {

/// Only logs the runner's arrival.
class TreadmillPad final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;

    Ref<CharacterTrigger> _trigger;
    float _exitSpeed = 40;
    Vec3 _treadmillCenter{0, 0, 5.625f};
};

} // namespace VORN::Tarnox
