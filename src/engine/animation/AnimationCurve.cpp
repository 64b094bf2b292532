/*
 * Evaluates curves as cubic pieces between keys, and folds times into the range of a curve or
 * clip. Evaluate wraps the time, finds the keys on either side, takes a slope at each, given or
 * derived from the neighbours, and joins them with a cubic. The keys must be in order of time,
 * because the lookup is a binary search.
 */
#include "engine/animation/AnimationCurve.h"

#include "core/Reflect.h"

#include <algorithm>
#include <cmath>

namespace VORN {
namespace {

float Secant(const Keyframe& from, const Keyframe& to) {
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

float SlopeInto(const std::vector<Keyframe>& keys, size_t index) {
    if (keys[index].InSlope) {
        return *keys[index].InSlope;
    }
    // An end key has one neighbour and takes the slope of that piece. Without a given slope this
    // needs two keys; Evaluate returns before it gets here with one.
    if (index == 0 || index + 1 == keys.size()) {
        return index == 0 ? Secant(keys[0], keys[1]) : Secant(keys[index - 1], keys[index]);
    }
    // The harmonic mean, and flat at a peak, keeps the curve between neighbouring keys.
    const float before = Secant(keys[index - 1], keys[index]);
    const float after = Secant(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5; slopes of 2 and -1 give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

float WrapTime(double time, float length, WrapMode mode) {
    if (length <= 0) {
        return 0;
    }
    // Rounding down also folds negative times: -0.5 with a period of 2 gives 1.5.
    const auto repeat = [time](double period) { return time - std::floor(time / period) * period; };
    switch (mode) {
    case WrapMode::Loop: return static_cast<float>(repeat(length));
    // With a length of 2, time 3 is 3 within the period of 4, and 2 - |3 - 2| = 1, on the way
    // back.
    case WrapMode::PingPong: return static_cast<float>(length - std::abs(repeat(2.0 * length) - length));
    default: return std::clamp(static_cast<float>(time), 0.0f, length);
    }
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue, 0.0f}, {endTime, endValue, 0.0f}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (IsEmpty()) {
        return 0;
    }
    time = StartTime() + WrapTime(time - StartTime(), EndTime() - StartTime(), Wrap);
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
    // Reached at the last key's time, and for a curve with a single key.
    if (next == Keys.end()) {
        return Keys.back().Value;
    }
    const auto index = static_cast<size_t>(next - Keys.begin());
    const Keyframe& previous = Keys[index - 1];
    const float span = next->Time - previous.Time;
    // Slopes are per unit of time while t runs from 0 to 1, so they are scaled by the span.
    const float leaving = previous.OutSlope.value_or(SlopeInto(Keys, index - 1)) * span;
    const float arriving = SlopeInto(Keys, index) * span;
    const float rise = next->Value - previous.Value;
    const float t = (time - previous.Time) / span;
    return previous.Value +
           t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

float AnimationCurve::EvaluateNormalized(float fraction) const {
    return Evaluate(std::lerp(StartTime(), EndTime(), fraction));
}

void AnimationCurve::OnAfterDeserialize() {
    std::ranges::stable_sort(Keys, {}, &Keyframe::Time);
}

VORN_ENUM(WrapMode, Once, Loop, PingPong, ClampForever);

VORN_REFLECT(Keyframe) {
    FIELDS(Time, Value, InSlope, OutSlope);
}

VORN_REFLECT(AnimationCurve) {
    FIELDS(Keys, Wrap);
}

} // namespace VORN
