#pragma once

#include "core/Event.h"
#include "core/Reflect.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// A tween's settings as data.
template <class T>
struct TweenParameterSet {
    static void Describe(TypeBuilder<TweenParameterSet>& type) { FIELDS(Target, Duration, Curve, Value); }

    Ref<Transform> Target; ///< Without one there is no tween.
    float Duration = 1;
    AnimationCurve Curve;
    T Value{};
};

} // namespace VORN::Tarnox
