#pragma once

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"
#include "records/economy/RewardedPopupData.h"

// The conditions under which the popup queue offers the rewarded popups: offline earnings, timed riches, the
// surprise gift, the try-item offers and the purchase offer that follows a trial.

namespace VORN::Tarnox {

/// Eligible while the ad library does not cap the popup's advertisement (a popup without one skips that test), and
/// its own test passes. A kind that game data lacks is never eligible.
template <class T>
class CustomPopupRequirementRewardedpopup : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement popupPlacement) override;

protected:
    virtual Shared<T> GetPopup() = 0;
    virtual bool OnValidate(const T&) { return true; }
};

} // namespace VORN::Tarnox
