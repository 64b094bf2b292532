#pragma once

#include "ui/transitions/AnimationTargets.h"

namespace VORN::Tarnox {

/// One slice's way in or out. It is used once: initialised, started, and then done or stopped. Its tweens end with it.
class Transition : public Trackable, public std::enable_shared_from_this<Transition> {
public:
    virtual ~Transition() = default;

    virtual void Initialize(Ref<AnimationTargets> animationTargets) { _targets = animationTargets; }
    /// With nothing to move, it is done at once.
    void StartTransition();
    /// It stays where it is, and is never done.
    virtual void StopTransition();

    Event<> OnDone;

protected:
    virtual void DoTransition(AnimationTargets& animationTargets) = 0;
    void NotifyOnDone();

private:
    Ref<AnimationTargets> _targets;
};

} // namespace VORN::Tarnox
