#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "records/crew/BoardData.h"
#include "records/crew/CharacterData.h"
#include <functional>

namespace VORN {
class Graphic;
class Sprite;
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class BoardPowerVisuals;
class BreadcrumbNotificationNode;
class ImageLoader;
class VORNButton;

/// One skin of the inspected item in its details: its icon colours, whether it is previewed or locked, and a badge
/// while it is not owned. The details widget fills it and decides what a tap does. Named "Skin_<skin>" once filled.
class NonConsumableItemSkinButton : public Component {
public:
    using Callback = std::function<void(NonConsumableItemSkinButton&)>;

    /// The selection frame goes off.
    void SetData(std::string skinId, Callback selectedCallback);
    void SetSelectionState(bool selected);
    void SetLocked(bool isLocked);
    /// A badge for what lies under this skin's path while it is not owned; none once owned.
    void UpdateButtonNotifications(std::string_view itemId, bool isOwned);
    void InitializeNotification(std::string path);
    /// A text that does not parse, an empty one too, gives the default colour; a null sprite keeps the icon's.
    void SetIcon(std::string_view backgroundColor, std::string_view foregroundColor, Ref<Sprite> sprite);
    /// A null sprite keeps the icon's.
    void SetIconSprite(Ref<Sprite> sprite);
    void SetBackgroundColor(Color color);
    void SetForegroundColor(Color color);
    Color ParseIconColor(std::string_view text) const;
    /// Runs the tap action with this button; wired to the tap.
    void OnButtonSelected();

    const std::string& SkinId() const { return _skinId; }
    Ref<BreadcrumbNotificationNode> NotificationNode() const { return _notificationNode; }

protected:
    virtual std::string GetNotificationPath(std::string_view itemId, std::string_view skinId) const = 0;

    Ref<Image> _iconForeground;

private:
    VORN_REFLECTED;

    Ref<Image> _iconBackground;
    Color _defaultIconColor = Colors::White;
    Ref<Graphic> _selectedOutfitFrame;
    Ref<SceneObject> _lockedOutfitIndicator;
    Ref<BreadcrumbNotificationNode> _notificationNode;

    std::string _skinId;
    Callback _selectedCallback;
};

} // namespace VORN::Tarnox
