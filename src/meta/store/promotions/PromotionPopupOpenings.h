#pragma once

#include "meta/base/popups/PopupOpening.h"

#include <string_view>

namespace VORN::Tarnox {

/// The popup queue's check for the automatic promotion popup: some resolved promotion's popup may show.
class CustomPopupRequirementPromotions final : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement placement) override;
};

/// Opens the first promotion popup that may show, and starts its cool-down.
class PopupOpeningPromotions final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

/// Shows one named promotion's popup, when it is active and may show.
class BasePopupOpeningPromotion : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override { ShowPromotion(entry, {}); }

protected:
    static void ShowPromotion(const PopupEntry& entry, std::string_view promotionId);
};

/// A campaign link's "promotion_view", whose extra value names the promotion; the request is used up either way.
class PopupOpeningExternalPromotion final : public BasePopupOpeningPromotion {
public:
    static constexpr std::string_view RequestId = "promotion_view";

    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
