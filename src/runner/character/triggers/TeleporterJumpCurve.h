#pragma once

#include "runner/character/triggers/JumpCurve.h"

namespace VORN::Tarnox {

class TeleporterJumpCurve final : public JumpCurve {
public:
    /// The least entry speed that it is meant for.
    float CharacterSpeedCondition() const { return _characterSpeedCondition; }

private:
    VORN_REFLECTED;

    float _characterSpeedCondition = 30;
};

} // namespace VORN::Tarnox
