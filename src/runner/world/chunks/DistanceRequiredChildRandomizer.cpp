#include "runner/world/chunks/DistanceRequiredChildRandomizer.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"

#include <map>

namespace VORN::Tarnox {

void DistanceRequiredChildRandomizer::ApplyRandomizer(VornRandom&) {
    static std::map<std::string, float> lastShownAt;
    const auto drawStart = [this] { return _initialRandomizedDistance * EngineRandom::Value(); };
    float& last = lastShownAt.try_emplace(_uniqueFiller->Name(), drawStart()).first->second;

    const float z = GetTransform().Position().z;
    const bool shown = z >= last && z - last > _minimumDistance;
    if (shown) {
        last = z;
    } else if (z < last) { // A new route or a world shift lies between.
        last = drawStart();
    }
    _uniqueFiller->SetActive(shown);
    _fallbackFiller->SetActive(!shown);
}

VORN_REFLECT(DistanceRequiredChildRandomizer, ChunkRandomizer) {
    FIELDS(_uniqueFiller, _fallbackFiller, _minimumDistance, _initialRandomizedDistance);
}

} // namespace VORN::Tarnox
