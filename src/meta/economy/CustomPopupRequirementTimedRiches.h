/*
 * Supplies the timed riches popup and the test of its two loot tables to the shared rewarded popup
 * check, which skips that test when the advertisement is capped.
 */
#pragma once

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"
#include "meta/economy/CustomPopupRequirementRewardedpopup.h"
#include "records/economy/RewardedPopupData.h"
#include "records/economy/TimedRichesRewardedPopupData.h"

namespace VORN::Tarnox {

class CustomPopupRequirementTimedRiches final
    : public CustomPopupRequirementRewardedpopup<TimedRichesRewardedPopupData> {
private:
    Shared<TimedRichesRewardedPopupData> GetPopup() override;
    bool OnValidate(const TimedRichesRewardedPopupData& popup) override;
};

} // namespace VORN::Tarnox
