#pragma once

#include "meta/base/banners/Dropdown.h"

namespace VORN::Tarnox {

class RewardItemWidget;
struct RewardItemData;

/// The banner of a reward won, with a message.
class RewardDropdown final : public Dropdown {
public:
    /// An empty message leaves the label as it is.
    void Initialize(const Shared<RewardItemData>& reward, const std::string& message);

private:
    VORN_REFLECTED;

    Ref<RewardItemWidget> _rewardItem;
    bool _showReward = true;
    Ref<TextLabel> _message;
};

} // namespace VORN::Tarnox
