/*
 * The hiding form of the scale transition, which shrinks the default target over the given time.
 */
#pragma once

#include "engine/animation/Ease.h"
#include "ui/transitions/ScaleShowTransition.h"

namespace VORN::Tarnox {

class ScaleHideTransition final : public ScaleTransition {
public:
    explicit ScaleHideTransition(float time, Ease ease = Ease::OutQuad) : ScaleTransition(false, time, ease) {}
};

} // namespace VORN::Tarnox
