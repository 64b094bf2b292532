#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Runs the clock that all pickups spin by.
class EffectsController final : public Component {
public:
    static inline float RotationTime = 0; ///< Seconds of game time; never reset.

private:
    void Update() override { RotationTime += Time::DeltaTime(); }
};

} // namespace VORN::Tarnox
