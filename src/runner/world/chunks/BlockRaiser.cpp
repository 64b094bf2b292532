/*
 * Moves a block from just below its resting place up to it, over a set time. The resting height is
 * read once on creation, before any movement, and both the end of the rise and a disable return
 * the block to it.
 */
#include "runner/world/chunks/BlockRaiser.h"

#include "core/Reflect.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/Block.h"

namespace VORN::Tarnox {

void BlockRaiser::OnCreate() {
    _block = GetComponent<Block>();
    _targetY = GetTransform().LocalPosition().y;
}

void BlockRaiser::OnDisable() {
    // Stopped before the height is set, so that a half-finished rise cannot move the block again.
    StopRoutine(_raise);
    SetHeight(_targetY);
}

Routine BlockRaiser::Raise() {
    // A block 2 cells high starts 28 below its target, with its top where its floor will be.
    const float startY = _targetY - static_cast<float>(_block->CellSize().y) * WorldConstants::CellHeight;
    for (float t = 0; t < _raiseDuration; t += Time::DeltaTime()) {
        SetHeight(Lerp(startY, _targetY, t / _raiseDuration));
        co_await NextFrame{};
    }
    // The loop ends short of t = 1, so this sets the exact height; with a duration of 0 it is the
    // only step.
    SetHeight(_targetY);
}

void BlockRaiser::SetHeight(float y) {
    const Vec3 position = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, y, position.z});
}

VORN_REFLECT(BlockRaiser, Component) {
    FIELD(_raiseDuration);
}

} // namespace VORN::Tarnox
