/*
 * Checks at creation that there are as many curves as children, with no more than a warning on a
 * mismatch, and picks a curve by speed when asked.
 */
#include "runner/character/triggers/TeleportExitPad.h"

#include "core/EngineLog.h"

namespace VORN::Tarnox {

void TeleportExitPad::OnCreate() {
    if (std::ssize(_exitCurves) != GetTransform().ChildCount()) {
        EngineLog::Warning("ExitCurve list count does not match amount of children.");
    }
}

Ref<TeleporterJumpCurve> TeleportExitPad::GetExitCurveOrNull(float currentForwardVelocity, bool forceFirstEntry) const {
    // With conditions 30, 10 and 20 and a speed of 25, the result is 20. At speed 5 none
    // qualifies: the forced first entry, 30, stays, or null without it.
    Ref<TeleporterJumpCurve> best = forceFirstEntry && !_exitCurves.empty() ? _exitCurves.front() : nullptr;
    for (const Ref<TeleporterJumpCurve>& curve : _exitCurves) {
        const float condition = curve->CharacterSpeedCondition();
        if (condition <= currentForwardVelocity && (!best || condition > best->CharacterSpeedCondition())) {
            best = curve;
        }
    }
    return best;
}

VORN_REFLECT(TeleportExitPad, Component) {
    FIELD(_exitCurves);
}

} // namespace VORN::Tarnox
