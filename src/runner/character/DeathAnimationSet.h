#pragma once

#include "core/Type.h"
#include "engine/scene/Object.h"

#include <string>

namespace VORN::Tarnox {

/// How the chaser makes a catch.
class DeathAnimationSet final : public DataAsset {
public:
    /// The chaser's animator trigger.
    const std::string& Trigger() const { return _trigger; }
    /// Seconds that it takes to close in.
    float CatchupTime() const { return _catchupTime; }

private:
    VORN_REFLECTED;

    std::string _trigger;
    float _catchupTime = 0.15f;
};

} // namespace VORN::Tarnox
