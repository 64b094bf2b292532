/*
 * Passes the wired target, duration and end callback to the static TimeScaleController, along with
 * the curve if its toggle is on.
 */
#include "runner/session/BulletTimeInitiator.h"

#include "runner/session/TimeScaleController.h"

namespace VORN::Tarnox {

void BulletTimeInitiator::StartBulletTime() {
    TimeScaleController::StartScaling(_timeScaleTarget, _duration, {this, [this] { _callback.Raise(); }},
                                      _curve.On ? std::optional(_curve.Value) : std::nullopt);
}

VORN_REFLECT(BulletTimeInitiator, Component) {
    FIELDS(_curve, _timeScaleTarget, _duration, _callback);
    METHOD(StartBulletTime);
}

} // namespace VORN::Tarnox
