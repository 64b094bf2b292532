/*
 * Reports a full queue, naming its owner at the front of the message. `AdDispatcher` and
 * `BaseService` throw it instead of waiting for room.
 */
#pragma once

#include "core/Exception.h"

#include <bit>

namespace VORN::Ads {

struct ConcurrentRingBufferException : Exception {
    explicit ConcurrentRingBufferException(const std::string& owner)
        : Exception(owner + " queue is at capacity and can not handle any more enqueues. This should not happen!") {}
};

} // namespace VORN::Ads
