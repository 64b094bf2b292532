#pragma once

#include <string_view>
#include <vector>

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// The popup queue's opening of a promotion: the best one for the queue's placement.
class PopupOpeningCrossPromotion final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
