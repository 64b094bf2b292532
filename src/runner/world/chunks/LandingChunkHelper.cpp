/*
 * Listens to its chunk's prepared event while enabled, and passes its own world z to the channel
 * each time.
 */
#include "runner/world/chunks/LandingChunkHelper.h"

#include "core/Reflect.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelFloat.h"
#include "runner/world/chunks/Chunk.h"

namespace VORN::Tarnox {

// There must be a chunk for it to find, as the result is used at once.
void LandingChunkHelper::OnEnable() {
    _chunk = GetComponentInParent<Chunk>();
    _chunk->OnPrepared.Add(this, &LandingChunkHelper::Announce);
}

void LandingChunkHelper::OnDisable() {
    if (_chunk) {
        _chunk->OnPrepared.RemoveAll(this);
    }
}

void LandingChunkHelper::Announce() {
    // Without a channel the placement goes unannounced.
    if (_landingPlacedEvent) {
        _landingPlacedEvent->Raise(GetTransform().Position().z);
    }
}

VORN_REFLECT(LandingChunkHelper, Component) {
    FIELD(_landingPlacedEvent);
}

} // namespace VORN::Tarnox
