/*
 * A track piece with fixed flags: its Prepare stores the piece's own fields, and Refresh keeps the
 * base's empty body.
 */
#pragma once

#include "runner/world/entities/TrackController.h"

namespace VORN::Tarnox {

/// Ignores the scenery beside it.
class TrackControllerStatic final : public TrackController {
public:
    void Prepare(bool, bool) override { TrackController::Prepare(_hasTracks, _hasShadow); }

private:
    VORN_REFLECTED;

    bool _hasTracks = true;
    bool _hasShadow = false;
};

} // namespace VORN::Tarnox
