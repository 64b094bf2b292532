#pragma once

#include "engine/animation/Tween.h"
#include "ui/text/TweenPunchParameterSet.h"

namespace VORN::Tarnox {

struct Vector2PunchParameterSet : TweenPunchParameterSet<Vec2> {
    /// On real time.
    Tween DOPunchScale() const;
};

} // namespace VORN::Tarnox
