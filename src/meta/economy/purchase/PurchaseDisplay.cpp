/*
 * Picks one of three looks for the foot of a shop widget: owned mark, view label or cost. The two
 * flags are worked out first and can't both be true, and the cost appears when neither holds.
 */
#include "meta/economy/purchase/PurchaseDisplay.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/currency/CurrencyImage.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

void PurchaseDisplay::Refresh(PurchaseDisplayState purchaseDisplayState, const Currency& cost, bool isOwned) {
    // Ownership counts only in the None state. Without an owned group, an owned item falls through
    // to its price.
    const bool showsOwned = purchaseDisplayState == PurchaseDisplayState::None && isOwned && _ownedGroup;
    const bool showsView = purchaseDisplayState == PurchaseDisplayState::View;
    if (_ownedGroup)
        _ownedGroup->SetActive(showsOwned);
    _viewLabelRoot->SetActive(showsView);
    _costRoot->SetActive(!showsOwned && !showsView);
    // The price is written only when its root is switched on.
    if (_costRoot->ActiveSelf())
        _priceDisplay->SetPrice(cost, false);
}
VORN_REFLECT(PurchaseDisplay, Component) {
    FIELDS(_priceDisplay, _viewLabelRoot, _costRoot, _ownedGroup);
}

} // namespace VORN::Tarnox
