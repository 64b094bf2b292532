#pragma once

#include "records/economy/RewardItemData.h"
#include "ui/images/DynamicImage.h"

namespace VORN::Tarnox {

/// The generic icon of a type of reward. It fills in when that type's pictures finish loading.
class RewardImage final : public DynamicImage {
public:
    /// Shows the type's icon from now on, in place of the designer's type.
    void SetReward(RewardType type);
    /// Empties the image; one bound by `SetReward` stays empty until the next `SetReward`.
    void Cleanup();

    RewardType GetRewardType() const { return _rewardType; }

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void HandleVisualsRefreshed(RewardType type);
    void InstallProvider();

    RewardType _rewardType = RewardType::Default;
};

} // namespace VORN::Tarnox
