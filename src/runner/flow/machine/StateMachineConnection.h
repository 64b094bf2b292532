#pragma once

#include <ranges>

namespace VORN::Tarnox {

template <class TType>
struct StateMachineConnection {
    Ref<EventChannel> Channel;
    TType FromType;
    TType ToType;
};

} // namespace VORN::Tarnox
