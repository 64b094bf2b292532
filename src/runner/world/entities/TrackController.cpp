/*
 * Turns a piece's cell count into a length and stores the flags that Refresh may read later.
 */
#include "runner/world/entities/TrackController.h"

#include "core/Reflect.h"
#include "runner/world/WorldConstants.h"

namespace VORN::Tarnox {

float TrackController::Depth() const {
    // The default is 16 times CellDepth.
    return static_cast<float>(_cellDepth) * WorldConstants::CellDepth;
}

void TrackController::Prepare(bool hasTracks, bool hasShadow) {
    HasTracks = hasTracks;
    HasShadow = hasShadow;
}

VORN_REFLECT(TrackController, TarnoxEntity) {
    FIELD(_cellDepth);
}

} // namespace VORN::Tarnox
