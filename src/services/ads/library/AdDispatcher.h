#pragma once

#include "services/ads/library/ConcurrentRingBuffer.h"

#include <functional>

namespace VORN::Ads {

/// Carries the ads' notifications out of their source's callbacks and into the frame, one a frame.
class AdDispatcher {
public:
    /// Throws `ConcurrentRingBufferException` when four are waiting.
    void Enqueue(std::function<void()> action);
    void Update();

private:
    ConcurrentRingBuffer<std::function<void()>> _executionQueue{4};
};

} // namespace VORN::Ads
