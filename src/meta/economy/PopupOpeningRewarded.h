#pragma once

#include "meta/base/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// Opens the rewarded popups of the popup queue: offline earnings, timed riches, the surprise gift and the try-item
/// popup, each by the view of its own popup data. The try-item popup is the one that its condition passed.
class PopupOpeningRewarded final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
