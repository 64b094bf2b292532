#include "runner/world/chunks/TransformRandomizer.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"

namespace VORN::Tarnox {

namespace {

Vec3 Jitter(Vec3 range) {
    return {EngineRandom::Range(-range.x, range.x), EngineRandom::Range(-range.y, range.y),
            EngineRandom::Range(-range.z, range.z)};
}

} // namespace

void TransformRandomizer::Initialize() {
    // A themed asset initialises it before every use; taking the jittered place as the new start would let it wander.
    if (!std::exchange(_initialized, true)) {
        _initialLocalPosition = GetTransform().LocalPosition();
        _initialLocalRotation = GetTransform().LocalRotation();
    }
}

void TransformRandomizer::ApplyRandomizer(VornRandom&) {
    GetTransform().SetLocalPosition(_initialLocalPosition + Jitter(_offsetJitter));
    GetTransform().SetLocalRotation(_initialLocalRotation * FromEuler(Jitter(_rotationJitter)));
}

VORN_REFLECT(TransformRandomizer, ChunkRandomizer) {
    FIELDS(_offsetJitter, _rotationJitter);
}

} // namespace VORN::Tarnox
