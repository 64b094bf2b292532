/*
 * Builds a scale tween from the set's values, or an empty one without a target.
 */
#include "ui/text/Vector2ParameterSet.h"

namespace VORN::Tarnox {

Tween Vector2ParameterSet::DOScale() const {
    return Target ? Tween::Scale(*Target, Vec3(Value, 0), Duration).SetEase(Curve) : Tween();
}
VORN_REFLECT(Vector2ParameterSet, TweenParameterSet<Vec2>) {}

} // namespace VORN::Tarnox
