#pragma once

#include "meta/base/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// Opens the offer of the item tried in the last run, by the entry's own view; the extra data's callback follows its
/// closing.
class PopupOpeningBuyTrialItems final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
