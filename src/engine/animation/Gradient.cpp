/*
 * Samples a sorted list of colour keys by binary search, and sorts the keys after loading because
 * the search depends on their order.
 */
#include "engine/animation/Gradient.h"

#include "core/Reflect.h"

#include <algorithm>

namespace VORN {

Color Gradient::Evaluate(float time) const {
    if (IsEmpty()) {
        return Colors::White;
    }
    const auto next = std::ranges::upper_bound(Keys, time, {}, &GradientKey::Time);
    if (next == Keys.begin()) {
        return next->Value;
    }
    const auto previous = next - 1;
    if (next == Keys.end()) {
        return previous->Value;
    }
    // The search passes over equal times, so `previous` is strictly earlier than `next` and the
    // span between them is never zero.
    return Lerp(previous->Value, next->Value, InverseLerp(previous->Time, next->Time, time));
}

void Gradient::OnAfterDeserialize() {
    std::ranges::stable_sort(Keys, {}, &GradientKey::Time);
}

VORN_REFLECT(GradientKey) {
    FIELDS(Time, Value);
}

VORN_REFLECT(Gradient) {
    FIELDS(Keys);
}

} // namespace VORN
