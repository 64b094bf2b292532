#pragma once

#include "engine/scene/Component.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/promotions/PromotionMenuButton.h"

namespace VORN {
class Image;
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

class CrossPromotionButton;

class ImageLoader;
class RichTextLocalized;
class TimerColorReceiver;
class UIItemVisualsSystem;
class UITimeIndicator;
class VORNButton;
struct HomeButtonPromotionDisplayData;
struct ScheduledPromotionData;

/// The home screen's row of promotion slots, filled in resolved order with the active promotions that have a home
/// button and are not owned outright, and the free token box button until that box is claimed.
class PromotionsButtonWidget : public Component {
public:
    /// Called by the home screen whenever it refreshes.
    void ShowPromotions();

private:
    VORN_REFLECTED;
    void ShowGenericPromotions();
    void ShowFreeTokenButton();
    void ShowXPromoButton();

    std::vector<Ref<PromotionMenuButton>> _promotionButtons;
    Ref<SceneObject> _freeTokenBoxButton;            ///< May be unset.
    Ref<CrossPromotionButton> _crossPromotionButton; ///< May be unset.
};

} // namespace VORN::Tarnox
