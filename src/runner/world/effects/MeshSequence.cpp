#include "runner/world/effects/MeshSequence.h"

#include "core/Reflect.h"
#include "engine/render/MeshRenderer.h"

namespace VORN::Tarnox {

float MeshSequence::Advance(size_t count) {
    if (count < 2) {
        return 0;
    }
    const auto last = static_cast<float>(count - 1);
    _animTime += Time::DeltaTime() * last / _loopDuration;
    // Only a single play and ping-pong keep their own ways; every other mode repeats.
    const bool ownWay = _wrapMode == WrapMode::Once || _wrapMode == WrapMode::PingPong;
    return WrapTime(_animTime, last, ownWay ? _wrapMode : WrapMode::Loop);
}

VORN_REFLECT(MeshSequence, Component) {
    type.Abstract();
    FIELDS(Animate, _renderer, _loopDuration, _wrapMode);
}

} // namespace VORN::Tarnox
