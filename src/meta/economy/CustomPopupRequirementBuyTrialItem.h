#pragma once

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// The purchase offer of the item last tried, once its run has been played.
class CustomPopupRequirementBuyTrialItem final : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement popupPlacement) override;
};

} // namespace VORN::Tarnox
