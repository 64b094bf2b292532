/*
 * Supplies the surprise gift's popup and its loot box test to the shared rewarded popup check,
 * which fetches the popup first and validates it only if the ad cap allows.
 */
#pragma once

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"
#include "meta/economy/CustomPopupRequirementRewardedpopup.h"
#include "records/economy/RewardedPopupData.h"
#include "records/economy/SurpriseGiftRewardedPopupData.h"

namespace VORN::Tarnox {

class CustomPopupRequirementSurpriseGift final
    : public CustomPopupRequirementRewardedpopup<SurpriseGiftRewardedPopupData> {
private:
    Shared<SurpriseGiftRewardedPopupData> GetPopup() override;
    bool OnValidate(const SurpriseGiftRewardedPopupData& popup) override;
};

} // namespace VORN::Tarnox
