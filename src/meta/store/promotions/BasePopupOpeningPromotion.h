#pragma once

#include <string_view>

#include "meta/base/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// Shows one named promotion's popup, when it is active and may show.
class BasePopupOpeningPromotion : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override { ShowPromotion(entry, {}); }

protected:
    static void ShowPromotion(const PopupEntry& entry, std::string_view promotionId);
};

} // namespace VORN::Tarnox
