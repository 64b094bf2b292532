#pragma once

#include "engine/scene/EngineEvent.h"
#include "meta/rewards/BaseRewardSlice.h"

namespace VORN {
class Transform;
}

namespace VORN::Tarnox {

class EventCoinsMiniBar;
class IntValueWidget;
class MenuHoverboardContainer;
class RewardDetailsWidget;
class UIItemVisualsSystem;
struct RewardItemData;

/// Base of the screens that present one reward as a model with its details below: it makes the model for the
/// reward's type, holds the coin and key balances still while the reward comes in, and shows the details.
class RewardSlice : public BaseRewardSlice {
public:
    void PrepareShow() override;
    void SetData(const RewardSliceStateInfo&) override {}

    /// Null for a type without a model, logged.
    Ref<SceneObject> CreateRewardModel(const RewardItemData& reward);
    Ref<SceneObject> GetRewardModel(const RewardItemData& reward) const;
    void DisplayRewardDetails(const Shared<RewardItemData>& reward);
    virtual void PrepareForShowingReward();
    virtual void OnRewardDisplayed();
    virtual void CloseRewardDetails();
    virtual void ConfigureReward(const Ref<SceneObject>& rewardInstance, const RewardItemData& reward);

protected:
    void OnCreate() override;
    void DestroyRewardModel();
    /// For a reward that the wallet already holds: its balance shows without it until the details appear.
    void HoldBalancesBefore(const RewardItemData& reward);

    Ref<Transform> _rewardRoot;
    Ref<IntValueWidget> _currentCoinsText;
    Ref<IntValueWidget> _currentKeysText;
    Ref<EventCoinsMiniBar> _eventCoinsMiniBar; ///< May be unset.
    Ref<MenuHoverboardContainer> _hoverboardContainerTemplate;
    Ref<RewardDetailsWidget> _rewardDetails;
    EngineEvent<> _onRewardDisplayed; ///< When the details appear.
    Ref<SceneObject> _rewardInstance;
    Ref<UIItemVisualsSystem> _itemVisualsSystem;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
