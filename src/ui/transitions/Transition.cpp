#include "ui/transitions/Transition.h"

#include "engine/animation/Tween.h"
#include "foundation/logging/AppLegacyLoggers.h"

namespace VORN::Tarnox {

void Transition::StartTransition() {
    if (_targets)
        DoTransition(*_targets);
    else
        AppLegacyLoggers::Instance().UI.Warning("Trying to start transition without target");
}

void Transition::StopTransition() {
    Tween::KillAll(*this);
    OnDone.Clear();
}

void Transition::NotifyOnDone() {
    const auto self = shared_from_this();
    std::exchange(OnDone, {}).Raise();
}

} // namespace VORN::Tarnox
