#pragma once

#include "core/TimeSpan.h"
#include "meta/store/widgets/ProductWidget.h"
#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

class RichTextLocalized;
class VORNButton;
struct PromotionData;
struct ScheduledPromotionData;
struct ShopPromotionDisplayData;

/// A tile that sells the product of its cell, or the first product of the promotion that the cell names: then with
/// the promotion's texts, the time left in its slot, and a buy or view button by the promotion's call to action.
class ProductShopWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    void CleanupElement() override;
    void RefreshWidget() override;
    virtual bool IsAlreadyOwned() const { return false; }
    /// Runs the promotion's call to action; nothing without a promotion or when it names none.
    virtual void HandleOnClickViewButton();

    Shared<Tarnox::ScheduledPromotionData> ScheduledPromotionData; ///< The promotion that backs the cell, or null.
    Shared<Tarnox::PromotionData> PromotionData;
    Shared<ShopPromotionDisplayData> PromotionDisplayData;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    virtual void BuildProduct();
    virtual void BuildPromotion();
    void UpdatePromotionInfo();

    Ref<ProductWidget> _productWidget; ///< May be unset.

private:
    VORN_REFLECTED;
    void WriteTimeLeft();

    // All may be unset.
    Ref<SceneObject> _alreadyOwned;
    Ref<RichTextLocalized> _promotionHeaderText, _promotionBodyText;
    Ref<RichTextLocalized> _timeLeftText;
    Ref<VORNButton> _purchaseButton;
    Ref<VORNButton> _viewButton;

    TimeSpan _previousTimeLeft = TimeSpan::MinValue();
    float _timeLeft = 0; ///< Seconds to the end of the promotion's slot.
};

} // namespace VORN::Tarnox
