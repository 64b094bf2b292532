/*
 * Builds a punch-scale tween from the set's values; without a target the result is an empty tween.
 */
#include "ui/text/Vector2PunchParameterSet.h"

namespace VORN::Tarnox {

Tween Vector2PunchParameterSet::DOPunchScale() const {
    if (!Target)
        return {};
    return Tween::PunchScale(*Target, Vec3(Value, 0), Duration, Vibrato, Elasticity).SetEase(Curve).SetUnscaled();
}
VORN_REFLECT(Vector2PunchParameterSet, TweenPunchParameterSet<Vec2>) {}

} // namespace VORN::Tarnox
