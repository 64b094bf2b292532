/*
 * Adds a scale tween to the shared two-component tween settings.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "ui/text/TweenParameterSet.h"

namespace VORN::Tarnox {

struct Vector2ParameterSet : TweenParameterSet<Vec2> {
    Tween DOScale() const;
};

} // namespace VORN::Tarnox
