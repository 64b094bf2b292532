#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

struct StateInfoWithCallbacks : StateInfo {
    Event<> OnClose; ///< Raised by the `InfoSlice` as it begins to hide.
    Event<> OnOpen;  ///< For whoever opens the screen to raise.
};

struct SimpleCallbackStateInfo : StateInfo {
    Delegate<> Callback;
};

/// Base of the screens that tell their opener when they close.
class InfoSlice : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;

protected:
    Shared<StateInfoWithCallbacks> _stateInfo; ///< May be empty.
};

} // namespace VORN::Tarnox
