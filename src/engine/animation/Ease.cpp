/*
 * Maps progress from 0 to 1 onto an eased curve. Most Out and InOut curves are built from their In
 * curve by calling back into Eased, so a change to an In formula changes its whole family.
 */
#include "engine/animation/Ease.h"

#include "core/Reflect.h"

#include <cmath>
#include <numbers>

namespace VORN {
namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;
constexpr float Overshoot = 1.70158f; // Ten per cent past the target.

/// Four parabolas, each a quarter as high as the one before.
float Bounce(float t) {
    // The arcs are 1, 1, 0.5 and 0.25 wide, 2.75 in all. Each ends at height 1, where the next
    // begins.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

// The In curve turned half round: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
float Out(Ease in, float t) {
    return 1 - Eased(in, 1 - t);
}

float InOut(Ease in, float t) {
    return t < 0.5f ? Eased(in, 2 * t) / 2 : 0.5f + Out(in, 2 * t - 1) / 2;
}

} // namespace

float Eased(Ease ease, float t) {
    // Pins both ends exactly; OutElastic's formula would give about 1.0005 at 1.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * HalfTurn / 2);
    case Ease::OutSine: return Out(Ease::InSine, t);
    case Ease::InOutSine: return InOut(Ease::InSine, t);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return Out(Ease::InQuad, t);
    case Ease::InOutQuad: return InOut(Ease::InQuad, t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return Out(Ease::InCubic, t);
    case Ease::InOutCubic: return InOut(Ease::InCubic, t);
    // Negative until t is about 0.63, so OutBack rises above 1.
    case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
    case Ease::OutBack: return Out(Ease::InBack, t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * HalfTurn / 0.3f);
    case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

VORN_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
          OutBack, OutElastic, OutBounce);

} // namespace VORN
