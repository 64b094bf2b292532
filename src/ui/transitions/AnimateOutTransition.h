/*
 * The hiding form of the animator transition, which waits for OnAnimateOutDone instead of
 * OnAnimateInDone.
 */
#pragma once

#include "ui/transitions/AnimateInTransition.h"

namespace VORN::Tarnox {

class AnimateOutTransition final : public AnimateTransition {
public:
    explicit AnimateOutTransition(std::string trigger) : AnimateTransition(false, std::move(trigger)) {}
};

} // namespace VORN::Tarnox
