/*
 * Defines the shared behaviour of skin buttons together with the outfit and board upgrade kinds.
 * Each derived SetData goes through the base one, which stores the id and callback, and then
 * dresses the icon. The board kind builds its icon in layers: the default look, then the
 * variation's overrides or, for a part without one, the visuals found for its power. Badges run
 * the other way, from the base into the derived GetNotificationPath.
 */
#include "meta/crew/screens/SkinButtons.h"

#include "engine/ui/Image.h"
#include "meta/crew/BoardPowerVisuals.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void NonConsumableItemSkinButton::SetData(std::string skinId, Callback selectedCallback) {
    _skinId = std::move(skinId);
    _selectedCallback = std::move(selectedCallback);
    Owner().SetName("Skin_" + _skinId);
    SetSelectionState(false);
}

void NonConsumableItemSkinButton::SetSelectionState(bool selected) {
    if (_selectedOutfitFrame)
        _selectedOutfitFrame->SetEnabled(selected);
}

void NonConsumableItemSkinButton::SetLocked(bool isLocked) {
    if (_lockedOutfitIndicator)
        _lockedOutfitIndicator->SetActive(isLocked);
}

void NonConsumableItemSkinButton::UpdateButtonNotifications(std::string_view itemId, bool isOwned) {
    if (!_notificationNode)
        return;
    if (isOwned) {
        _notificationNode->Owner().SetActive(false);
        return;
    }
    // The path is made from _skinId, so SetData must already have given the button its skin. The
    // badge object is switched on only after its path is set and checked.
    InitializeNotification(GetNotificationPath(itemId, _skinId));
    _notificationNode->Owner().SetActive(true);
}

void NonConsumableItemSkinButton::InitializeNotification(std::string path) {
    if (!_notificationNode)
        return;
    _notificationNode->SetPath(std::move(path));
    _notificationNode->CheckForNotifications();
}

Color NonConsumableItemSkinButton::ParseIconColor(std::string_view text) const {
    return Color::TryParseHtml(text).value_or(_defaultIconColor);
}

void NonConsumableItemSkinButton::SetIcon(std::string_view backgroundColor, std::string_view foregroundColor,
                                          Ref<Sprite> sprite) {
    SetBackgroundColor(ParseIconColor(backgroundColor));
    SetForegroundColor(ParseIconColor(foregroundColor));
    SetIconSprite(sprite);
}

void NonConsumableItemSkinButton::SetIconSprite(Ref<Sprite> sprite) {
    if (sprite && _iconForeground)
        _iconForeground->SetSprite(std::static_pointer_cast<Sprite>(sprite->shared_from_this()));
}

void NonConsumableItemSkinButton::SetBackgroundColor(Color color) {
    if (_iconBackground)
        _iconBackground->SetColor(color);
}

void NonConsumableItemSkinButton::SetForegroundColor(Color color) {
    if (_iconForeground)
        _iconForeground->SetColor(color);
}

void NonConsumableItemSkinButton::OnButtonSelected() {
    if (_selectedCallback)
        _selectedCallback(*this);
}

void OutfitButtonWidget::SetData(const OutfitData& outfitData, Callback selectedCallback) {
    NonConsumableItemSkinButton::SetData(outfitData.ID, std::move(selectedCallback));
    SetIcon(outfitData.IconBackgroundColor, outfitData.IconForegroundColor, nullptr);
}

std::string OutfitButtonWidget::GetNotificationPath(std::string_view itemId, std::string_view skinId) const {
    return InGameNotificationsHelper::OutfitNotification(itemId, skinId);
}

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
    _button->Owner().SetActive(clickable);
}

void BoardUpgradeButtonWidget::UpdateIcon(const BoardVariationData* variationData) {
    // Drops an earlier image request before the icon is reset, so that a picture asked for by the
    // last variation does not land on the new one.
    if (_imageLoader && _imageLoader->HasRequest())
        _imageLoader->Clean();
    // Puts the default look on first, because the code below may return early or replace only some
    // parts. A button that is filled again would otherwise keep parts of its last variation.
    SetIcon("", "", _defaultIcon);
    // A null variation is looked up as the None power, so the base look can have visuals of its
    // own. Without a visuals table the result is null and only overrides can change the default
    // look.
    const HoverboardPowerUIVisuals* visuals =
        _powerVisuals ? _powerVisuals->Find(variationData ? variationData->PowerType : HoverboardPowerType::None)
                      : nullptr;
    const bool overridden = variationData && variationData->HasIconVisualOverride();
    if (!overridden && !visuals)
        return;
    // Background, foreground and picture are each decided on their own. A variation that overrides
    // only the background takes that colour, while its foreground and picture come from the
    // power's visuals, or stay at the default when there are none.
    if (overridden && !variationData->IconBackgroundColor.empty())
        SetBackgroundColor(ParseIconColor(variationData->IconBackgroundColor));
    else if (visuals)
        SetBackgroundColor(visuals->BackgroundIconColor);
    if (overridden && !variationData->IconForegroundColor.empty())
        SetForegroundColor(ParseIconColor(variationData->IconForegroundColor));
    else if (visuals)
        SetForegroundColor(visuals->ForegroundIconColor);
    // An override icon wins even when no loader is set: the default sprite from above then stays,
    // and the power's icon is not used.
    if (overridden && !variationData->OverrideIcon.empty()) {
        if (_imageLoader)
            _imageLoader->Request(variationData->OverrideIcon);
    } else if (visuals) {
        SetIconSprite(visuals->Icon);
    }
}

std::string BoardUpgradeButtonWidget::GetNotificationPath(std::string_view itemId, std::string_view skinId) const {
    return InGameNotificationsHelper::BoardUpgradeNotification(itemId, skinId);
}

VORN_REFLECT(NonConsumableItemSkinButton, Component) {
    FIELDS(_iconBackground, _iconForeground, _defaultIconColor, _selectedOutfitFrame, _lockedOutfitIndicator,
           _notificationNode);
    METHOD(OnButtonSelected);
}
VORN_REFLECT(OutfitButtonWidget, NonConsumableItemSkinButton) {}
// Lists only the fields that this class adds; those of the base are registered in its own block
// above.
VORN_REFLECT(BoardUpgradeButtonWidget, NonConsumableItemSkinButton) {
    FIELDS(_defaultIcon, _imageLoader, _upgradeOwnedIndicator, _upgradeOnIndicator, _button, _powerVisuals);
}

} // namespace VORN::Tarnox
