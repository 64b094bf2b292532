#pragma once

#include "core/Event.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// The payload of the data handling notice. Its callback comes once the view has begun to close, and may be empty.
struct DataHandlingStateInfo : StateInfo {
    Delegate<> OnInformationSeen;
};

} // namespace VORN::Tarnox
