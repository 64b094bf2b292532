#include "runner/flow/screens/DoubleCoinsAdWatchingControl.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/ads/screens/AdsButtonWidget.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"
#include "runner/flow/CoreRunnerManager.h"

namespace VORN::Tarnox {

void DoubleCoinsAdWatchingControl::Initialize(const Shared<AdPlacementData>& placement) {
    const Shared<RewardItemData> reward = GetNextVideoReward();
    _numberOfCoinsButtonText->SetText("+" + std::to_string(reward->Value));
    _button->OnWatchedAdSuccess.RemoveAll(this);
    _button->OnWatchedAdSuccess.Add(this, [this, reward] { OnAdWatchedSuccess.Raise(reward); });
    _button->OnWatchedAdFailure.RemoveAll(this);
    _button->OnWatchedAdFailure.Add(this,
                                    [this, placement] { _button->Initialize(placement, Ads::RequestType::Single); });
    _button->Initialize(placement, Ads::RequestType::Single);
}

Shared<RewardItemData> DoubleCoinsAdWatchingControl::GetNextVideoReward() const {
    const int pickedUp = AppManagers::CoreRunner().RunSessionData.Coins.Current.Value();
    return New<RewardItemData>(RewardType::Currency, "Coins",
                               std::clamp(pickedUp, _minDoubleCoinsValueOffered, _maxDoubleCoinsValueOffered), 1);
}

VORN_REFLECT(DoubleCoinsAdWatchingControl, Component) {
    FIELDS(_button, _numberOfCoinsButtonText, _minDoubleCoinsValueOffered, _maxDoubleCoinsValueOffered);
}

} // namespace VORN::Tarnox
