#include "meta/rewards/BaseRewardSlice.h"

#include "core/Reflect.h"
#include "foundation/signals/EventChannel.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void BaseRewardSlice::PrepareShow() {
    Slice::PrepareShow();
    if (_eventLibrary && _eventLibrary->StopAllGameAudio)
        _eventLibrary->StopAllGameAudio->Raise();
    // Opened without one, the screen keeps none from an earlier showing, whose close would run that one's callback.
    const auto stateInfo = Payload<RewardSliceStateInfo>();
    _stateInfo = stateInfo;
    if (stateInfo)
        SetData(*stateInfo);
}

void BaseRewardSlice::UpdateContext() {
    Slice::UpdateContext();
    const auto stateInfo = Payload<RewardSliceStateInfo>();
    if (stateInfo && stateInfo != _stateInfo) {
        _stateInfo = stateInfo;
        SetData(*stateInfo);
    }
}

void BaseRewardSlice::CloseView() {
    // Held here: the navigation below may replace the stored one.
    const Shared<RewardSliceStateInfo> stateInfo = _stateInfo;
    if (!stateInfo) {
        UIManager::Navigation().GoBack();
        return;
    }
    if (!stateInfo->NextView.empty())
        UIManager::Navigation().QueueNavigation(stateInfo->NextView);
    else if (stateInfo->CloseAutomatically)
        UIManager::Navigation().GoBack();
    if (stateInfo->CloseCallback)
        stateInfo->CloseCallback();
}

VORN_REFLECT(BaseRewardSlice, Slice) {
    METHOD(CloseView);
}

} // namespace VORN::Tarnox
