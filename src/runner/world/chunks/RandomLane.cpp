/*
 * Gathers the allowed lanes at the front of a fixed array and picks an x from that part; y and z
 * stay.
 */
#include "runner/world/chunks/RandomLane.h"

#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "runner/world/WorldConstants.h"

#include <array>

namespace VORN::Tarnox {

void RandomLane::ApplyRandomizer(VornRandom& random) {
    std::array<float, 3> lanes{};
    size_t count = 0;
    for (const auto [allowed, lane] : {std::pair(_left, -1.0f), {_middle, 0.0f}, {_right, 1.0f}}) {
        if (allowed) {
            // With left and right allowed, the array holds -CellWidth, CellWidth, 0 and count is
            // 2, so the leftover 0 cannot be picked.
            lanes[count++] = lane * WorldConstants::CellWidth;
        }
    }
    if (count > 0) {
        Vec3 position = GetTransform().LocalPosition();
        position.x = random.RandomElement(std::span(lanes).first(count));
        GetTransform().SetLocalPosition(position);
    }
}

VORN_REFLECT(RandomLane, ChunkRandomizer) {
    FIELDS(_left, _middle, _right);
}

} // namespace VORN::Tarnox
