/*
 * Two small helpers that sit on objects in a chunk. One slides its block up from below over
 * several frames; the other passes its world z to an event channel once its chunk is prepared.
 */
#include "runner/world/chunks/ChunkHelpers.h"

#include "core/Reflect.h"
#include "foundation/signals/EventChannel.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/Block.h"
#include "runner/world/chunks/Chunk.h"

namespace VORN::Tarnox {

void BlockRaiser::OnCreate() {
    _block = GetComponent<Block>();
    _targetY = GetTransform().LocalPosition().y;
}

// The routine is stopped first, then the block snaps to its full height, so one disabled halfway
// is not left sunk.
void BlockRaiser::OnDisable() {
    StopRoutine(_raise);
    SetHeight(_targetY);
}

Routine BlockRaiser::Raise() {
    const float startY = _targetY - static_cast<float>(_block->CellSize().y) * WorldConstants::CellHeight;
    // A duration of 0 skips the loop, and with it the division.
    for (float t = 0; t < _raiseDuration; t += Time::DeltaTime()) {
        SetHeight(Lerp(startY, _targetY, t / _raiseDuration));
        co_await NextFrame{};
    }
    // The loop stops short of the target: with 0.3 seconds and frames of 0.125, its last step is
    // at 0.25, about 83 percent.
    SetHeight(_targetY);
}

void BlockRaiser::SetHeight(float y) {
    const Vec3 position = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, y, position.z});
}

// Needs a chunk among its parents. The subscription is undone in `OnDisable`, so enabling again
// does not announce twice.
void LandingChunkHelper::OnEnable() {
    _chunk = GetComponentInParent<Chunk>();
    _chunk->OnPrepared.Add(this, &LandingChunkHelper::Announce);
}

void LandingChunkHelper::OnDisable() {
    if (_chunk) {
        _chunk->OnPrepared.RemoveAll(this);
    }
}

// Reads the position at this moment, so the chunk must be in its place before it is prepared.
void LandingChunkHelper::Announce() {
    if (_landingPlacedEvent) {
        _landingPlacedEvent->Raise(GetTransform().Position().z);
    }
}

VORN_REFLECT(BlockRaiser, Component) {
    FIELD(_raiseDuration);
}
VORN_REFLECT(LandingChunkHelper, Component) {
    FIELD(_landingPlacedEvent);
}
} // namespace VORN::Tarnox
