#pragma once

#include <any>

#include "records/menus/PopupData.h"

namespace VORN::Tarnox {

/// A condition of a popup type that game data cannot express.
class ICustomPopupRequirement {
public:
    virtual ~ICustomPopupRequirement() = default;
    virtual bool Validate(PopupPlacement popupPlacement) = 0;
};

} // namespace VORN::Tarnox
