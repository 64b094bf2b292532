#pragma once

#include "runner/character/triggers/JumpCurve.h"

namespace VORN::Tarnox {

/// Launches on contact. Sits beside its trigger.
class JumpPad final : public JumpCurve {
private:
    void OnCreate() override;
};

} // namespace VORN::Tarnox
