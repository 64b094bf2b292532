/*
 * Names one eligible popup by type and placement, enough for PopupManager to find its entry again
 * later.
 */
#pragma once

#include <optional>

#include "core/OrderedMap.h"
#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"

namespace VORN::Tarnox {

struct PopupPlacementType {
    PopupType Type = PopupType::None;
    bool RuntimeGroup = false;
    PopupPlacement Placement = PopupPlacement::None;
};

} // namespace VORN::Tarnox
