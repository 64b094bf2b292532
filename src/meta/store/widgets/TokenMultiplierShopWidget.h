#pragma once

#include "meta/store/widgets/ProductShopWidget.h"
#include "meta/store/widgets/ProductWidget.h"
#include "meta/store/widgets/TimeLimitedShopWidget.h"

namespace VORN::Tarnox {

class MultiplierUpgradeWidget;
class RichTextLocalized;
class SeasonHuntTokenImageLoader;

/// The season tokens' doubler; while it runs, a tap explains it instead of buying it again.
class TokenMultiplierShopWidget final : public TimeLimitedShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    void RefreshWidget() override;
    void HandleOnClickPurchaseButton() override;
    /// How long a purchase lasts, in the current language; empty without the product's modifiers.
    std::string GetRemainingTime() const;

protected:
    bool ShouldShowActiveState() override;
    int64_t GetRemainingActiveTime() override;
    void OnActiveStateChanged() override;

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _durationTimeField;
    Ref<SeasonHuntTokenImageLoader> _tokenLoader; ///< May be unset.
    Ref<Transform> _tooltipAnchor;
    Ref<MultiplierUpgradeWidget> _multiplierWidget; ///< May be unset.
};

} // namespace VORN::Tarnox
