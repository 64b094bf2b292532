#pragma once

#include "core/DateTime.h"
#include "engine/scene/Component.h"
#include "meta/shared/purchase/PurchaseFlowController.h"

namespace VORN {
class Image;
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

class ImageLoader;
class RichTextLocalized;
class TimerColorReceiver;
class UIItemVisualsSystem;
class UITimeIndicator;
class VORNButton;
struct HomeButtonPromotionDisplayData;
struct ScheduledPromotionData;

/// One of the home screen's promotion slots: the promotion's background, icon, headline and time left; a tap runs its
/// call to action. It hides itself once the time is up, until the home screen fills the slots again.
class PromotionMenuButton : public Component {
public:
    void SetData(const Shared<HomeButtonPromotionDisplayData>& display, const Shared<ScheduledPromotionData>& data);
    void SetAction(Delegate<> onClick);
    void SetEndTime(DateTime endTime);

    const Shared<ScheduledPromotionData>& Promotion() const { return _promotion; }

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override { _purchaseFlowController.Teardown(); }
    void OnClicked() { _onClick(); }

    Ref<UITimeIndicator> _timeIndicator;
    /// The promotion's headline, so that the slot says what it offers; hidden for a promotion without one. May be
    /// unset.
    Ref<RichTextLocalized> _titleText;
    Ref<TimerColorReceiver> _timerColorReceiver; ///< May be unset.
    Ref<VORNButton> _button;
    Ref<Image> _backgroundImage, _iconImage;
    bool _debug = false; ///< Logs the end time and the moment it hides.
    Ref<ImageLoader> _widgetIconLoader;
    Shared<Sprite> _defaultIcon; ///< While the promotion's icon loads, or without one.

    DateTime _endTime;
    Delegate<> _onClick;
    Shared<ScheduledPromotionData> _promotion;
    PurchaseFlowController _purchaseFlowController;
    Ref<UIItemVisualsSystem> _itemVisualsSystem;
    bool _buttonBound = false;
};

} // namespace VORN::Tarnox
