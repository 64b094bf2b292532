#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace VORN {
class MeshRenderer;
}

namespace VORN::Tarnox {

/// Base of animations that run from the first to the last of a list of meshes in a given time.
class MeshSequence : public Component {
public:
    bool Animate = false;

protected:
    /// Moves on by a frame, and gives the place among `count` meshes, from 0 to `count` - 1.
    float Advance(size_t count);

    Ref<MeshRenderer> _renderer;
    WrapMode _wrapMode = WrapMode::Loop; ///< Once plays a single time, PingPong turns at the ends; any other repeats.
    float _animTime = 0;

private:
    VORN_REFLECTED;

    float _loopDuration = 1;
};

} // namespace VORN::Tarnox
