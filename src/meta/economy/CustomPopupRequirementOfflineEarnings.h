#pragma once

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"
#include "meta/economy/CustomPopupRequirementRewardedpopup.h"
#include "records/economy/OfflineEarningsRewardedPopupData.h"
#include "records/economy/RewardedPopupData.h"

namespace VORN::Tarnox {

class CustomPopupRequirementOfflineEarnings final
    : public CustomPopupRequirementRewardedpopup<OfflineEarningsRewardedPopupData> {
public:
    /// The coins gathered since they were last given; the first call on a profile starts the clock and gives 0.
    static int GetOfflineEarnings(const OfflineEarningsRewardedPopupData& popup);
    /// Whole hours since the coins were last given.
    static int HoursSinceLast();

private:
    Shared<OfflineEarningsRewardedPopupData> GetPopup() override;
    bool OnValidate(const OfflineEarningsRewardedPopupData& popup) override;
};

} // namespace VORN::Tarnox
