/*
 * One directed edge of a state machine: a raised channel leads from one state to another.
 */
#pragma once

#include "foundation/signals/EventChannel.h"

#include <ranges>

namespace VORN::Tarnox {

template <class TType>
struct StateMachineConnection {
    Ref<EventChannel> Channel;
    TType FromType;
    TType ToType;
};

} // namespace VORN::Tarnox
