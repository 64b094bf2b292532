/*
 * Sets up the countdown after a watched ad: from 5, about 2.9 seconds, then PlayerStartedRevive,
 * which leads to Revive.
 */
#pragma once

#include "foundation/signals/EventChannel.h"
#include "runner/flow/machine/RunStateCountdown.h"

namespace VORN::Tarnox {

class RunStateReviveCountdown final : public RunStateCountdown {
    Ref<EventChannel> GetCountdownStartedEvent() const override { return _events->PlayerStartedRevive; }
    int GetCountdownTime() const override { return 5; }
};

} // namespace VORN::Tarnox
