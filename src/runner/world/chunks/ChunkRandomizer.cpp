/*
 * Switches direct children for the derived randomizers; anything deeper is reached only through
 * the child above it.
 */
#include "runner/world/chunks/ChunkRandomizer.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void ChunkRandomizer::SetChildrenActive(bool active) const {
    for (const Transform* child : GetTransform().Children()) {
        child->Owner().SetActive(active);
    }
}

VORN_REFLECT(ChunkRandomizer, Component) {}

} // namespace VORN::Tarnox
