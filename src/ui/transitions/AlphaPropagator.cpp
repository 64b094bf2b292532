/*
 * Pushes one alpha value to each canvas group in the list.
 */
#include "ui/transitions/AlphaPropagator.h"

#include "foundation/logging/AppLegacyLoggers.h"

namespace VORN::Tarnox {

void AlphaPropagator::Sync() {
    // So 0.995 becomes 1 and 0.004 becomes 0, but 0.98 stays.
    if (const float whole = std::nearbyint(Alpha); std::abs(whole - Alpha) < 0.01f)
        Alpha = whole;
    _pushed = Alpha;
    for (const Ref<CanvasGroup>& member : _members)
        member->Alpha = Alpha;
}
VORN_REFLECT(AlphaPropagator, BasePropagator<CanvasGroup>) {
    FIELD(Alpha);
}

} // namespace VORN::Tarnox
