/*
 * Boosts the runner on entry to a referenced trigger, by an additive amount and a multiplier.
 */
#pragma once

#include "runner/character/triggers/CharacterTrigger.h"

namespace VORN::Tarnox {

class SpeedTrigger final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;

    Ref<CharacterTrigger> _trigger;
    float _additiveAmount = 0;
    float _multiplerAmount = 1;
};

} // namespace VORN::Tarnox
