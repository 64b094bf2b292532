/*
 * Switches its children between shown and hidden: Update counts down, and Flash flips them and
 * sets the next countdown.
 */
#include "runner/world/effects/MenuLightningEffect.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"

namespace VORN::Tarnox {

void MenuLightningEffect::Update() {
    if ((_timeLeft -= Time::DeltaTime()) <= 0) {
        Flash(!_isLit);
    }
}

void MenuLightningEffect::Flash(bool on) {
    _isLit = on;
    _timeLeft = on ? _duration : EngineRandom::Range(_minDelay, _maxDelay);
    // Only the children are switched, so this object itself stays active and keeps counting.
    for (const Transform* child : GetTransform().Children()) {
        child->Owner().SetActive(on);
    }
}

VORN_REFLECT(MenuLightningEffect, Component) {
    FIELDS(_duration, _minDelay, _maxDelay);
}

} // namespace VORN::Tarnox
