#pragma once

#include <string_view>
#include <vector>

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"
#include "records/menus/PopupType.h"

namespace VORN::Tarnox {

/// A promotion entry of the queue counts only while some promotion can show at its placement.
class CustomPopupRequirementCrossPromotion final : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement popupPlacement) override;
};

} // namespace VORN::Tarnox
