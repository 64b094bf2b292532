#pragma once

#include "core/Event.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// The payload of the age gate. Its callback comes once the view has begun to close, and may be empty.
struct AgeGateStateInfo : StateInfo {
    Delegate<> OnAgeProvided;
};

} // namespace VORN::Tarnox
