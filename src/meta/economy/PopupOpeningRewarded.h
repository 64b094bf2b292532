#pragma once

#include "meta/menus/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// Opens the rewarded popups of the popup queue: offline earnings, timed riches and the surprise gift, each by the view
/// of its own popup data.
// TODO(rewarded-popups): the try-item screen, which would show the popup that its condition passed
// (`CustomPopupRequirementTryItems::PassedPopup`), and the purchase offer that follows its run. Until then the popup
// queue's data lists neither type, and an entry that did would open nothing.
class PopupOpeningRewarded final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
