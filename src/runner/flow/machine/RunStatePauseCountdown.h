/*
 * Sets up the countdown after a pause: from 3, about 1.7 seconds at 1.75 numbers a second, then
 * GameUnpaused, which leads to Playing.
 */
#pragma once

#include "foundation/signals/EventChannel.h"
#include "runner/flow/machine/RunStateCountdown.h"

namespace VORN::Tarnox {

class RunStatePauseCountdown final : public RunStateCountdown {
    Ref<EventChannel> GetCountdownStartedEvent() const override { return _events->GameUnpaused; }
    int GetCountdownTime() const override { return 3; }
};

} // namespace VORN::Tarnox
