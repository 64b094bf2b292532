#pragma once

#include "meta/store/widgets/ProductShopWidget.h"
#include "meta/store/widgets/ProductWidget.h"
#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

class UITimeUpdater;
struct ProductModifier;

/// A product that grants modifiers for a time: its normal look, or its active look with the time left while one of
/// them runs; hidden once all of them are held for good.
class TimeLimitedShopWidget : public ShopWidget {
public:
    void InitializeElement() override;
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;

    bool ShowsActiveState() const { return _showsActiveState; }

protected:
    virtual bool ShouldShowActiveState() { return false; }
    /// Milliseconds; -1 without one.
    virtual int64_t GetRemainingActiveTime() { return -1; }
    virtual void OnActiveStateChanged() {}
    void OnDestroy() override;
    /// The game data's modifiers of the product's main item; null without them.
    Shared<ProductModifier> ModifierEntry() const;

    Ref<ProductWidget> _productWidget;

private:
    VORN_REFLECTED;
    void OnTimerExpired();
    void StopTimer();

    Ref<VORNButton> _mainButton;
    Ref<UITimeUpdater> _uiTimer;                 ///< May be unset.
    Ref<SceneObject> _activeState, _normalState; ///< Each may be unset.
    Ref<PurchaseDisplay> _purchaseDisplay;       ///< May be unset.
    bool _showsActiveState = false;
    bool _listening = false;
};

} // namespace VORN::Tarnox
