/*
 * Picks a character of the pattern by the current time, and shows the renderer while it is a 1.
 */
#include "runner/world/effects/MeshFlickering.h"

#include "core/Reflect.h"
#include "engine/render/MeshRenderer.h"

namespace VORN::Tarnox {

void MeshFlickering::Update() {
    const auto step = static_cast<size_t>(TruncateToInt64(Time::Now() * _flickerSpeed));
    // Emptiness is tested first, as a remainder by 0 is undefined.
    _mesh->SetEnabled(!_flickerPattern.empty() && _flickerPattern[step % _flickerPattern.size()] == '1');
}

VORN_REFLECT(MeshFlickering, Component) {
    FIELDS(_mesh, _flickerSpeed, _flickerPattern);
}

} // namespace VORN::Tarnox
