#pragma once

#include "meta/base/banners/Dropdown.h"

namespace VORN::Tarnox {

class RewardItemWidget;
struct RewardItemData;

/// The banner of a mission set just completed: the story look for a set without reward, else its reward.
class MissionSetCompleteDropdown final : public Dropdown {
public:
    void Initialize(const Shared<RewardItemData>& reward);

private:
    VORN_REFLECTED;

    Ref<SceneObject> _storyReward;
    Ref<SceneObject> _repeatableReward;
    Ref<RewardItemWidget> _rewardItemWidget;
};

} // namespace VORN::Tarnox
