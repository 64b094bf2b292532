#pragma once

#include "ui/transitions/ScriptedTransitionConfig.h"
#include "ui/transitions/SlideShowTransition.h"
#include "ui/transitions/Transition.h"

namespace VORN::Tarnox {

/// Grows and shrinks the default target. It grows in game time: a view that opens while the game is paused needs
/// another kind, or it would never end and input would stay blocked.
class ScaleTransitionConfig final : public ScriptedTransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override;
    Shared<Transition> GetHideTransition() const override;
};

} // namespace VORN::Tarnox
