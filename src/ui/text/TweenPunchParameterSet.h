#pragma once

#include "core/Event.h"
#include "core/Reflect.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "ui/text/TweenParameterSet.h"

namespace VORN::Tarnox {

/// A punch tween's settings: how often it shakes and how far it springs back.
template <class T>
struct TweenPunchParameterSet : TweenParameterSet<T> {
    static void Describe(TypeBuilder<TweenPunchParameterSet>& type) {
        type.template Base<TweenParameterSet<T>>();
        FIELDS(Vibrato, Elasticity);
    }

    int Vibrato = 2;
    float Elasticity = 0.5f;
};

} // namespace VORN::Tarnox
