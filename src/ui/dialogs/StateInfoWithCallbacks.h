#pragma once

#include "core/Event.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// The payload of a screen that tells its opener when it closes.
struct StateInfoWithCallbacks : StateInfo {
    Event<> OnClose; ///< Raised by the `InfoSlice` as it begins to hide.
    Event<> OnOpen;  ///< For whoever opens the screen to raise.
};

/// The payload of a screen that calls back once, as its screen decides.
struct SimpleCallbackStateInfo : StateInfo {
    Delegate<> Callback; ///< May be empty.
};

} // namespace VORN::Tarnox
