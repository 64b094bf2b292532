#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Shows its children in short flashes, with random pauses between.
class MenuLightningEffect final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override { Flash(false); }
    void Update() override;
    void Flash(bool on);

    float _duration = 0;
    float _minDelay = 0;
    float _maxDelay = 0;
    bool _isLit = false;
    float _timeLeft = 0;
};

} // namespace VORN::Tarnox
