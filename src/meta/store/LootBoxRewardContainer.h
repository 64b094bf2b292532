#pragma once

#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/ModularRewardContainer3D.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class VORNButton;

class LootBoxRewardContainer final : public ModularRewardContainer3D {
public:
    void SetData(const RewardItemData& reward) override;
    /// Lists what the box may hold.
    void HandleInfoButtonClicked();

private:
    VORN_REFLECTED;

    bool _showText = true;
    Ref<VORNButton> _infoButton; ///< May be unset.
    std::string _lootBoxName;
    Shared<LootBoxData> _lootBoxData;
};

} // namespace VORN::Tarnox
