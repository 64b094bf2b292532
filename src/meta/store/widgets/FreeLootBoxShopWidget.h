#pragma once

#include "meta/store/widgets/LootBoxProductShopWidget.h"
#include "meta/store/widgets/ProductShopWidget.h"
#include "meta/store/widgets/ProductWidget.h"

namespace VORN::Tarnox {

class AdsButtonWidget;
class RichTextLocalized;
class UIAnimation;

/// The store's free box: free once a cool-down, then a few more by a video each, then a countdown to the next. Its
/// buttons stay bound for its whole life, across the page's recycling. Who pays for it is the shop: the box is a
/// product without a price, and the cool-down and the count of videos move in the frame of its grant.
class FreeLootBoxShopWidget final : public LootBoxProductShopWidget {
public:
    static constexpr const char* CollectedKey = "ui.flow.collected";

    std::string GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;
    void HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) override;
    void HandleCollectButtonClicked();
    void HandleOnAdWatched();

    /// Whole seconds to the next free box, never below 0.
    int SecondsLeft() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    VORN_REFLECTED;
    void FormatCountdown();
    void UpdateFreeEffects();

    Ref<SceneObject> _adsContainer, _collectButtonRoot, _collectedCheckmark, _timerRoot;
    Ref<VORNButton> _collectButton;
    Ref<RichTextLocalized> _nameText;
    Ref<AdsButtonWidget> _adsButton;
    Ref<UIAnimation> _starsFX, _groupFX; ///< Each may be unset.
    Ref<SceneObject> _maskGroup, _shiningStar;
    Ref<RichTextLocalized> _timeLeftText;
    TimeSpan _prevTimeLeft = TimeSpan::MinValue();
    float _timeLeft = 0; ///< Seconds.
};

} // namespace VORN::Tarnox
