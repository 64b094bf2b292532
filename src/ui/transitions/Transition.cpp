/*
 * Takes a transition from start to end: `StartTransition` hands the targets to the derived class,
 * whose tween finishes in `NotifyOnDone`, while `StopTransition` kills the tweens and drops the
 * listeners.
 */
#include "ui/transitions/Transition.h"

#include "core/EngineLog.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/transitions/RootPropagator.h"

namespace VORN::Tarnox {

namespace {

const Log& UILog() {
    return AppLegacyLoggers::Instance().UI;
}
} // namespace

void Transition::StartTransition() {
    if (_targets)
        return DoTransition(*_targets);
    constexpr std::string_view warning = "Trying to start transition without target";
    UILog().Warning(warning);
    EngineLog::Warning(warning); // the channel passes only errors by default, and this one is a slice's own fault
}

void Transition::StopTransition() {
    Tween::KillAll(*this);
    OnDone.Clear();
}

void Transition::NotifyOnDone() {
    // A listener may release the last outside reference, so this one keeps the object alive until
    // the event has run. The transition must therefore be owned by a shared pointer.
    const auto self = shared_from_this();
    // Emptied before it is raised, so listeners hear of the end only once.
    std::exchange(OnDone, {}).Raise();
}

Tween TweenedTransition::Run(std::function<void(float)> apply) {
    const float from = _show ? 0 : 1;
    // Puts the targets at their start now, without waiting for the tween's first step.
    apply(from);
    // Showing runs from 0 to 1, hiding from 1 to 0.
    return Tween::Value(*this, from, 1 - from, _time, std::move(apply)).SetEase(_ease).OnComplete([this] {
        NotifyOnDone();
    });
}

} // namespace VORN::Tarnox
