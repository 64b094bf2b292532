#pragma once

#include <string_view>

#include "meta/base/popups/PopupOpening.h"
#include "meta/store/promotions/BasePopupOpeningPromotion.h"

namespace VORN::Tarnox {

/// A campaign link's "promotion_view", whose extra value names the promotion; the request is used up either way.
class PopupOpeningExternalPromotion final : public BasePopupOpeningPromotion {
public:
    static constexpr std::string_view RequestId = "promotion_view";

    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
