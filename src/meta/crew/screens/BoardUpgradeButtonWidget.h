#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "meta/crew/screens/NonConsumableItemSkinButton.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardVariationData.h"
#include "records/crew/CharacterData.h"

namespace VORN {

class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

class BoardPowerVisuals;
class ImageLoader;
class VORNButton;

/// A board's base look ("default") or one of its upgrades, with the upgrade's power icon.
class BoardUpgradeButtonWidget final : public NonConsumableItemSkinButton {
public:
    /// `variationData` may be null.
    void SetData(std::string id, const BoardVariationData* variationData, Callback selectedCallback);
    void SetUpgradePurchaseState(bool isOwned);
    void SetUpgradeOn(bool isOn);
    void SetClickable(bool clickable);
    void UpdateIcon(const BoardVariationData* variationData);

private:
    VORN_REFLECTED;

    std::string GetNotificationPath(std::string_view itemId, std::string_view skinId) const override;

    Ref<Sprite> _defaultIcon;
    Ref<ImageLoader> _imageLoader; ///< For an icon that a variation names.
    Ref<SceneObject> _upgradeOwnedIndicator;
    Ref<SceneObject> _upgradeOnIndicator;
    Ref<VORNButton> _button;
    Ref<BoardPowerVisuals> _powerVisuals; ///< The powers' own icons; may be unset.
};

} // namespace VORN::Tarnox
