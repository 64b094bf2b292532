#pragma once

#include "ui/transitions/AnimationTargets.h"
#include "ui/transitions/Transition.h"

namespace VORN::Tarnox {

/// Shows or hides every target at once, and is done before the start returns.
class InstantTransition : public Transition {
protected:
    explicit InstantTransition(bool show) : _show(show) {}

private:
    void DoTransition(AnimationTargets& targets) override;

    bool _show;
};

class InstantShowTransition final : public InstantTransition {
public:
    InstantShowTransition() : InstantTransition(true) {}
};

} // namespace VORN::Tarnox
