#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

struct RewardSliceStateInfo;

/// Base of every reward screen: it reads the `RewardSliceStateInfo` of its navigation when shown, and its close opens
/// the next view or goes back, then runs the close callback that drives the reward queue.
class BaseRewardSlice : public Slice {
public:
    void PrepareShow() override;
    void UpdateContext() override;
    virtual void SetData(const RewardSliceStateInfo& stateInfo) = 0;
    /// Call it when the player dismisses the screen.
    virtual void CloseView();

protected:
    Shared<RewardSliceStateInfo> _stateInfo; ///< The one being shown; may be empty.

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
