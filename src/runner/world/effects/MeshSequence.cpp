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
    return WrapTime(_animTime, last, _wrapMode);
}

VORN_REFLECT(MeshSequence, Component) {
    type.Abstract();
    FIELDS(Animate, _renderer, _loopDuration, _wrapMode);
}

} // namespace VORN::Tarnox
