#pragma once

#include "engine/scene/Component.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "records/economy/BasePromotionDisplayData.h"

namespace VORN::Tarnox {

class ImageLoader;
class RichTextLocalized;
class ThumbnailsElasticRowWidget;
class UIElementColorReceiver;
class VORNButton;
struct PromotionData;
struct ScheduledPromotionData;

/// A promotion on the end screen: its headline, picture and added-value badge; a tap runs its call to action.
class EndRunSingleProductPromoWidget : public Component {
public:
    void SetData(Shared<BasePromotionDisplayData> displayData, Shared<ScheduledPromotionData> promotion,
                 Delegate<> purchaseCallback);
    void Refresh();
    void Cleanup();
    void RemoveListeners();

    const Shared<ScheduledPromotionData>& Promotion() const { return _scheduledPromotionData; }

private:
    VORN_REFLECTED;
    void Update() override { _purchaseFlowController.Tick(); }
    void OnDestroy() override { _purchaseFlowController.Teardown(); }

    Ref<RichTextLocalized> _headlineText, _badgeText; ///< Each may be unset.
    Ref<VORNButton> _button;
    Ref<SceneObject> _badgeRoot;                                 ///< May be unset.
    Ref<ImageLoader> _promoImageLoader;                          ///< May be unset.
    Ref<ThumbnailsElasticRowWidget> _thumbnailsElasticRowWidget; ///< The bundle's consumables; may be unset, logged.
    Ref<UIElementColorReceiver> _colorSchemaReceiver;

    Shared<ScheduledPromotionData> _scheduledPromotionData;
    Shared<PromotionData> _data;
    Shared<BasePromotionDisplayData> _displayData;
    PurchaseFlowController _purchaseFlowController;
    Delegate<> _purchaseCallback;
};

} // namespace VORN::Tarnox
