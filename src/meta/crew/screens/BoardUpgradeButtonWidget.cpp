/*
 * Shows a board variation as a button with an icon, colours and markers for owned and switched on.
 * `SetData` hands the id and callback to the base and then picks the visuals. Each visual is
 * chosen on its own: the variation's override first, then the look of its power type. The markers
 * are set separately by the caller.
 */
#include "meta/crew/screens/BoardUpgradeButtonWidget.h"

#include "engine/ui/Image.h"
#include "meta/crew/BoardPowerVisuals.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void BoardUpgradeButtonWidget::SetData(std::string id, const BoardVariationData* variationData,
                                       Callback selectedCallback) {
    NonConsumableItemSkinButton::SetData(std::move(id), std::move(selectedCallback));
    UpdateIcon(variationData);
}

void BoardUpgradeButtonWidget::SetUpgradePurchaseState(bool isOwned) {
    if (_upgradeOwnedIndicator)
        _upgradeOwnedIndicator->SetActive(isOwned);
}

void BoardUpgradeButtonWidget::SetUpgradeOn(bool isOn) {
    if (_upgradeOnIndicator)
        _upgradeOnIndicator->SetActive(isOn);
}

void BoardUpgradeButtonWidget::SetClickable(bool clickable) {
    // Switches the button's whole scene object off, not just its reaction to clicks.
    _button->Owner().SetActive(clickable);
}

// Background, foreground and icon fall back independently. If a variation overrides just the
// background colour and its power has visuals, the background comes from the variation, while the
// foreground and icon come from the power.
void BoardUpgradeButtonWidget::UpdateIcon(const BoardVariationData* variationData) {
    // A pending request for the previous variation is dropped first, so that its image cannot
    // arrive over the new icon.
    if (_imageLoader && _imageLoader->HasRequest())
        _imageLoader->Clean();
    SetIcon("", "", _defaultIcon);
    // A null variation looks up the `None` power, so the base look can have visuals of its own.
    const HoverboardPowerUIVisuals* visuals =
        _powerVisuals ? _powerVisuals->Find(variationData ? variationData->PowerType : HoverboardPowerType::None)
                      : nullptr;
    const bool overridden = variationData && variationData->HasIconVisualOverride();
    // With neither source the default icon set above stays.
    if (!overridden && !visuals)
        return;
    if (overridden && !variationData->IconBackgroundColor.empty())
        SetBackgroundColor(ParseIconColor(variationData->IconBackgroundColor));
    else if (visuals)
        SetBackgroundColor(visuals->BackgroundIconColor);
    if (overridden && !variationData->IconForegroundColor.empty())
        SetForegroundColor(ParseIconColor(variationData->IconForegroundColor));
    else if (visuals)
        SetForegroundColor(visuals->ForegroundIconColor);
    if (overridden && !variationData->OverrideIcon.empty()) {
        // Without an image loader the default icon stays, even if the power has an icon.
        if (_imageLoader)
            _imageLoader->Request(variationData->OverrideIcon);
    } else if (visuals) {
        SetIconSprite(visuals->Icon);
    }
}

std::string BoardUpgradeButtonWidget::GetNotificationPath(std::string_view itemId, std::string_view skinId) const {
    return InGameNotificationsHelper::BoardUpgradeNotification(itemId, skinId);
}
VORN_REFLECT(BoardUpgradeButtonWidget, NonConsumableItemSkinButton) {
    FIELDS(_defaultIcon, _imageLoader, _upgradeOwnedIndicator, _upgradeOnIndicator, _button, _powerVisuals);
}

} // namespace VORN::Tarnox
