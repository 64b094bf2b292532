#pragma once

#include "ui/dialogs/StateInfoWithCallbacks.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

/// Base of the screens that tell their opener when they close.
class InfoSlice : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;

protected:
    Shared<StateInfoWithCallbacks> _stateInfo; ///< May be empty.
};

} // namespace VORN::Tarnox
