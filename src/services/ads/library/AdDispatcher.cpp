/*
 * Keeps waiting actions in a fixed ring buffer and runs at most one per `Update`, oldest first.
 */
#include "services/ads/library/AdDispatcher.h"

#include "services/ads/library/ConcurrentRingBufferException.h"

namespace VORN::Ads {

void AdDispatcher::Enqueue(std::function<void()> action) {
    // The buffer's own `Enqueue` would wait for room, so a full queue throws before reaching it.
    if (_executionQueue.IsFull())
        throw ConcurrentRingBufferException("AdDispatcher");
    _executionQueue.Enqueue(std::move(action));
}

void AdDispatcher::Update() {
    if (const auto action = _executionQueue.TryDequeue())
        (*action)();
}

} // namespace VORN::Ads
