#pragma once

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"
#include <string_view>

namespace VORN::Tarnox {

/// The popup queue's check for the automatic promotion popup: some resolved promotion's popup may show.
class CustomPopupRequirementPromotions final : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement placement) override;
};

} // namespace VORN::Tarnox
