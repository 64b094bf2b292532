#pragma once

#include "meta/base/popups/PopupOpening.h"
#include "ui/navigation/TabbedNavigationContext.h"

namespace VORN::Tarnox {

/// Opens the store screen on the tab that has something new: Offers, unless only the Store tab has unseen badges.
class ShopNavigationContext final : public TabbedNavigationContext {
public:
    static constexpr const char* ShopNavigationMenuItem = "ShopNavigationContext";

    Shared<StateInfo> GetStateInfo() const override;
    int GetDefaultIndex() const;

private:
    VORN_REFLECTED;
    int _offersIndex = 0; ///< The Offers tab.
    int _storeIndex = 1;  ///< The Store tab.
};

} // namespace VORN::Tarnox
