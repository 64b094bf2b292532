/*
 * Passes one normalized position to each controller in the list, either at once through
 * SetPosition or when the animated fields change.
 */
#include "ui/transitions/NormalizedPositionPropagator.h"

#include "engine/ui/Canvas.h"

namespace VORN::Tarnox {

void NormalizedPositionPropagator::SetPosition(Vec2 position) {
    XPositionNormalized = position.x;
    YPositionNormalized = position.y;
    Sync();
}

void NormalizedPositionPropagator::Sync() {
    // Remembered so that LateUpdate does not push the same position again.
    _pushed = Position();
    for (const auto& member : _members)
        member->SetPosition(_pushed);
}
VORN_REFLECT(NormalizedPositionPropagator, BasePropagator<NormalizedPositionController>) {
    FIELDS(XPositionNormalized, YPositionNormalized);
}

} // namespace VORN::Tarnox
