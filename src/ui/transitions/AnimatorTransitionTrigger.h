/*
 * An asset holding an animator trigger's name, which several transition configs can share.
 */
#pragma once

#include "engine/scene/Object.h"
#include "ui/transitions/SlideShowTransition.h"
#include "ui/transitions/Transition.h"

namespace VORN::Tarnox {

class AnimatorTransitionTrigger : public DataAsset {
public:
    std::string Trigger;
};

} // namespace VORN::Tarnox
