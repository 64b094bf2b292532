#include "runner/world/chunks/DistanceRequiredChildRandomizer.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"

#include <functional>
#include <map>
#include <string>

namespace VORN::Tarnox {

namespace {

/// The depth at which each unique filler was last shown, by the filler's name, for every instance that carries one.
std::map<std::string, float, std::less<>>& LastShownAt() {
    static std::map<std::string, float, std::less<>> lastShownAt;
    return lastShownAt;
}

} // namespace

void DistanceRequiredChildRandomizer::OnCreate() {
    _nameKey = _uniqueFiller->Name();
    if (!LastShownAt().contains(_nameKey)) {
        LastShownAt().emplace(_nameKey, DrawStart());
    }
}

float DistanceRequiredChildRandomizer::DrawStart() const {
    return _initialRandomizedDistance * EngineRandom::Value();
}

void DistanceRequiredChildRandomizer::ApplyRandomizer(VornRandom&) {
    const float z = GetTransform().Position().z;
    bool shown = false;
    if (const auto entry = LastShownAt().find(_nameKey); entry != LastShownAt().end()) {
        float& last = entry->second;
        if (z < last) { // A new route or a world shift lies between.
            last = DrawStart();
        } else if (z - last > _minimumDistance) {
            last = z;
            shown = true;
        }
    }
    _uniqueFiller->SetActive(shown);
    _fallbackFiller->SetActive(!shown);
}

VORN_REFLECT(DistanceRequiredChildRandomizer, ChunkRandomizer) {
    FIELDS(_uniqueFiller, _fallbackFiller, _minimumDistance, _initialRandomizedDistance);
}

} // namespace VORN::Tarnox
