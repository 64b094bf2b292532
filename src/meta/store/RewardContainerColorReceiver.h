#pragma once

#include "meta/rewards/widgets/RewardItemWidget.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

/// Lets a colour schema restyle a container's name.
class RewardContainerColorReceiver final : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<TextLabel> _rewardName; ///< May be unset.
};

} // namespace VORN::Tarnox
