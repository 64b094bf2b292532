#pragma once

#include "ui/transitions/SlideShowTransition.h"
#include "ui/transitions/Transition.h"

namespace VORN::Tarnox {

/// How slices enter and leave. Each call makes a new transition.
class TransitionConfig : public DataAsset {
public:
    virtual Shared<Transition> GetShowTransition() const = 0;
    virtual Shared<Transition> GetHideTransition() const = 0;

    float Offset = 0; ///< Real seconds to wait before the transition starts.
};

} // namespace VORN::Tarnox
