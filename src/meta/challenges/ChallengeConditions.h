#pragma once

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// The challenge-started popup waits for a running main challenge that is not the everyday one.
class CustomPopupRequirementChallenges final : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement popupPlacement) override;
};

} // namespace VORN::Tarnox
