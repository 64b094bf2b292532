/*
 * Swings its object in a sine about its recorded starting place, so rounding errors do not add up.
 */
#include "runner/world/effects/OffsetEffect.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void OffsetEffect::Update() {
    GetTransform().SetLocalPosition(_startPos + static_cast<float>(std::sin(Time::Now() * _frequency)) * _offsets);
}

VORN_REFLECT(OffsetEffect, Component) {
    FIELDS(_offsets, _frequency);
}

} // namespace VORN::Tarnox
