/*
 * Drives one skin button through widget references that may be unset, so each is tested before
 * use. SetData stores the skin id that UpdateButtonNotifications later hands to the derived
 * GetNotificationPath, so it has to run before the badge is updated. Icon colours arrive as text
 * and pass through ParseIconColor, and a tap ends in the stored callback.
 */
#include "meta/crew/screens/NonConsumableItemSkinButton.h"

#include "engine/ui/Image.h"
#include "meta/crew/BoardPowerVisuals.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "ui/images/ImageLoader.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void NonConsumableItemSkinButton::SetData(std::string skinId, Callback selectedCallback) {
    _skinId = std::move(skinId);
    _selectedCallback = std::move(selectedCallback);
    // Built from the member, because the parameter has been moved from by now. An id of "red"
    // gives "Skin_red".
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
    InitializeNotification(GetNotificationPath(itemId, _skinId));
    _notificationNode->Owner().SetActive(true);
}

void NonConsumableItemSkinButton::InitializeNotification(std::string path) {
    if (!_notificationNode)
        return;
    // Set first, so that the check below runs with the new path in place.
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
    // shared_from_this gives a pointer to the base that declares it, hence the cast back to
    // Sprite.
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
    // The callback gets the button itself, so one callback can serve a whole row and tell the
    // buttons apart by SkinId. Without a callback a tap does nothing.
    if (_selectedCallback)
        _selectedCallback(*this);
}

VORN_REFLECT(NonConsumableItemSkinButton, Component) {
    FIELDS(_iconBackground, _iconForeground, _defaultIconColor, _selectedOutfitFrame, _lockedOutfitIndicator,
           _notificationNode);
    METHOD(OnButtonSelected);
}

} // namespace VORN::Tarnox
