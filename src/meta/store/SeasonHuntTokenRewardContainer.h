#pragma once

#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/BaseSeasonHuntTokenRewardContainer.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class SeasonHuntTokenRewardContainer final : public BaseSeasonHuntTokenRewardContainer {
public:
    void SetData(const RewardItemData& reward) override;

protected:
    virtual std::string OnSetTokensAmountTextInternal() const;

private:
    VORN_REFLECTED;

    std::string _amountFormat = "{0}"; ///< {0} is the reward's amount; a text key when `isFormattedString`.
    bool _isFormattedString = false;
    std::string _tokenName;
    int _tokensValue = 0; ///< Not shown: every mode shows the reward's own amount.
    RewardItemData _rewardItemData;
};

} // namespace VORN::Tarnox
