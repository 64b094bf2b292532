#pragma once

#include "meta/base/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// A campaign link's "offers_view": the store screen on its Offers tab.
class PopupOpeningExternalOffers final : public PopupOpening {
public:
    static constexpr const char* RequestId = "offers_view";
    static constexpr int OffersTabIndex = 0;

    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
