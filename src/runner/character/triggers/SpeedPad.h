#pragma once

#include "runner/character/CharacterStumble.h"

namespace VORN::Tarnox {

/// Sits beside its trigger.
class SpeedPad final : public Component {
public:
    float Additive() const { return _speed; }

private:
    VORN_REFLECTED;

    void OnCreate() override;

    float _speed = 50;
};

} // namespace VORN::Tarnox
