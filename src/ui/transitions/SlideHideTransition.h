/*
 * The way out of a slide: it passes `false` for `show`, so the shared base tweens from 1, at rest,
 * to 0, at the side.
 */
#pragma once

#include "engine/animation/Ease.h"
#include "ui/transitions/SlideShowTransition.h"

namespace VORN::Tarnox {

class SlideHideTransition final : public SlideTransition {
public:
    SlideHideTransition(float time, SlideDirection direction, Ease ease = Ease::OutQuad)
        : SlideTransition(false, time, direction, ease) {}
};

} // namespace VORN::Tarnox
