#pragma once

#include "foundation/common/CacheBehavior.h"

namespace VORN::Tarnox {

/// Sets how the shaders curve the world away to the left and down.
class BendShaderController {
public:
    static BendShaderController& Instance();
    /// Ahead of `start` (world units from the camera), a point at distance d moves by (x, y) * (d - start)².
    static void ApplyBend(float x, float y, float start = 0);

    void EnableBend() const { ApplyBend(_defaultBend.x, _defaultBend.y, _bendStart); }
    void DisableBend() const { ApplyBend(0, 0); }

private:
    BendShaderController() { EnableBend(); }

    // The track stays straight for the first 1.5 s at top speed (some 340 from the camera); beyond that it sinks away
    // hard, so that the far end and the foot of the backdrop, 1,000 beyond the runner, are hidden. Sideways it turns
    // only a little: up to the far plane no lane moves by half a lane, so that a train is seen over the rails of its
    // own lane from where it first shows.
    Vec2 _defaultBend{-0.000006f, -0.00051f};
    float _bendStart = 240;
};

} // namespace VORN::Tarnox
