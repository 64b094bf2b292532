#pragma once

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"
#include "meta/economy/AdPlacementCaps.h"
#include "records/economy/RewardedPopupData.h"

// The conditions under which the popup queue offers the rewarded popups: offline earnings, timed riches, the
// surprise gift, the try-item offers and the purchase offer that follows a trial.

namespace VORN::Tarnox {

/// Eligible while the popup's advertisement is not capped, and its own test passes. A kind that game data lacks is
/// never eligible.
template <class T>
class CustomPopupRequirementRewardedpopup : public ICustomPopupRequirement {
public:
    /// `ads` tells which advertisements are capped; null reads as none.
    explicit CustomPopupRequirementRewardedpopup(Ref<IAdPlacementCaps> ads) : _ads(ads) {}

    bool Validate(PopupPlacement popupPlacement) override;

protected:
    virtual Shared<T> GetPopup() = 0;
    virtual bool OnValidate(const T&) { return true; }

private:
    Ref<IAdPlacementCaps> _ads;
};

} // namespace VORN::Tarnox
